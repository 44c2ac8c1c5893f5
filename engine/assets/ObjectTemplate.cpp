/*
 * Turns JSON text into a tree of template nodes and rejects anything it does not recognise, so a
 * misspelt member is an error instead of being ignored. Parse first builds the whole tree through
 * Parser, then makes a second pass over the component fields to check that each reference names an
 * object in it. Both passes throw ParseError with a slash-separated location, which Parse turns
 * into an error text and a null result. FindNode resolves the reference paths, and ReadTemplateRef
 * defines what form a reference may take.
 */
#include "engine/assets/ObjectTemplate.h"

#include <cmath>

namespace engine {

namespace {

using nlohmann::json;

// Thrown from any depth of the recursion and caught in ObjectTemplate::Parse. An empty where means
// the document root and is shown as "/".
struct ParseError {
    std::string where;
    std::string what;
};

// Use a fresh one for each document, because nodes_ keeps counting across ParseNode calls.
class Parser {
public:
    TemplateNode ParseNode(const json& j, const std::string& where, int depth) {
        // The root has depth 0. This limit also bounds the later recursion over the finished tree
        // in CheckRefs and CountNodes.
        if (depth > ObjectTemplate::kMaxDepth) throw ParseError{where, "nested deeper than " + std::to_string(ObjectTemplate::kMaxDepth)};
        if (++nodes_ > ObjectTemplate::kMaxNodes) throw ParseError{where, "more than " + std::to_string(ObjectTemplate::kMaxNodes) + " objects"};
        if (!j.is_object()) throw ParseError{where, "an object node must be a JSON object"};
        TemplateNode n;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            // Locations follow the JSON structure, not object names: a bad layer in the root's
            // first child is reported at "/children/0/layer".
            const std::string at = where + "/" + key;
            if (key == "name") n.name = String(v, at);
            else if (key == "active") n.active = Bool(v, at);
            else if (key == "layer") n.layer = Int(v, at, 0, 31);
            else if (key == "tag") n.tag = String(v, at);
            else if (key == "transform") ReadTransform(n, v, at, false);
            else if (key == "rectTransform") ReadTransform(n, v, at, true);
            else if (key == "components") ReadComponents(n, v, at);
            else if (key == "children") {
                if (!v.is_array()) throw ParseError{at, "must be a list of objects"};
                n.children.reserve(v.size());
                for (size_t i = 0; i < v.size(); ++i) n.children.push_back(ParseNode(v[i], at + "/" + std::to_string(i), depth + 1));
            } else {
                throw ParseError{at, "unknown member"};
            }
        }
        // Each transform kind sets isRect, so with both present the result would depend on which
        // was read last.
        if (j.contains("transform") && j.contains("rectTransform")) throw ParseError{where, "has both a transform and a rect transform"};
        if (n.name.empty()) throw ParseError{where + "/name", "every object needs a name"};
        // FindNode splits paths at '/', so an object with a slash in its name could not be
        // referenced.
        if (n.name.find('/') != std::string::npos) throw ParseError{where + "/name", "an object name may not contain '/'"};
        return n;
    }

    // Checks every reference found in component fields against the finished tree.
    void CheckRefs(const TemplateNode& root, const TemplateNode& n, const std::string& where) {
        // Runs after the whole tree is built because a reference may point to an object that
        // appears later in the document. root stays the same through the recursion, since paths
        // start there and not at the node holding the reference.
        for (size_t i = 0; i < n.components.size(); ++i)
            CheckValue(root, n.components[i].fields, where + "/components/" + std::to_string(i) + "/fields", 0);
        for (size_t i = 0; i < n.children.size(); ++i) CheckRefs(root, n.children[i], where + "/children/" + std::to_string(i));
    }

private:
    static std::string String(const json& v, const std::string& at) {
        if (!v.is_string()) throw ParseError{at, "must be a text"};
        return v.get<std::string>();
    }
    static bool Bool(const json& v, const std::string& at) {
        if (!v.is_boolean()) throw ParseError{at, "must be true or false"};
        return v.get<bool>();
    }
    static int Int(const json& v, const std::string& at, int lo, int hi) {
        // A number written as 3.0 is refused as well, because the JSON library stores it as
        // floating point.
        if (!v.is_number_integer()) throw ParseError{at, "must be a whole number"};
        // Read as 64 bits so that a large value is caught by the range check instead of being cut
        // down to an int that might pass it.
        const auto x = v.get<int64_t>();
        if (x < lo || x > hi) throw ParseError{at, "must be between " + std::to_string(lo) + " and " + std::to_string(hi)};
        return static_cast<int>(x);
    }
    static float Float(const json& v, const std::string& at) {
        if (!v.is_number()) throw ParseError{at, "must be a number"};
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e9) throw ParseError{at, "number out of range"};
        return static_cast<float>(d);
    }
    static Vector2 Vec2(const json& v, const std::string& at) {
        if (!v.is_array() || v.size() != 2) throw ParseError{at, "must be a list of two numbers"};
        return {Float(v[0], at + "/0"), Float(v[1], at + "/1")};
    }
    static Vector3 Vec3(const json& v, const std::string& at) {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) throw ParseError{at, "must be a list of two or three numbers"};
        // A missing third number becomes 0, so [3, 4] gives (3, 4, 0).
        return {Float(v[0], at + "/0"), Float(v[1], at + "/1"), v.size() == 3 ? Float(v[2], at + "/2") : 0.0f};
    }

    // Reads either kind of transform. Rotation and scale are shared, position belongs to the plain
    // kind, and the anchors, sizeDelta and pivot belong to the rect kind; a member of the other
    // kind is reported as unknown.
    static void ReadTransform(TemplateNode& n, const json& v, const std::string& at, bool rect) {
        if (!v.is_object()) throw ParseError{at, "must be an object"};
        n.isRect = rect;
        // Set before the members are read, so that an explicit "scale" still overrides it.
        if (rect) n.scale = {1, 1, 1};
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& key = it.key();
            const std::string f = at + "/" + key;
            if (key == "rotationZ") n.rotationZ = Float(it.value(), f);
            else if (key == "scale") n.scale = Vec3(it.value(), f);
            else if (!rect && key == "position") n.position = Vec3(it.value(), f);
            else if (rect && key == "anchorMin") n.anchorMin = Vec2(it.value(), f);
            else if (rect && key == "anchorMax") n.anchorMax = Vec2(it.value(), f);
            else if (rect && key == "anchoredPosition") n.anchoredPosition = Vec2(it.value(), f);
            else if (rect && key == "sizeDelta") n.sizeDelta = Vec2(it.value(), f);
            else if (rect && key == "pivot") n.pivot = Vec2(it.value(), f);
            else throw ParseError{f, "unknown member"};
        }
    }

    static void ReadComponents(TemplateNode& n, const json& v, const std::string& at) {
        if (!v.is_array()) throw ParseError{at, "must be a list of components"};
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string ci = at + "/" + std::to_string(i);
            const json& c = v[i];
            if (!c.is_object()) throw ParseError{ci, "a component must be an object"};
            TemplateComponent tc;
            auto type = c.find("type");
            if (type == c.end() || !type->is_string() || type->get<std::string>().empty())
                throw ParseError{ci + "/type", "every component needs a type name"};
            tc.type = type->get<std::string>();
            if (auto f = c.find("fields"); f != c.end()) {
                if (!f->is_object()) throw ParseError{ci + "/fields", "must be an object"};
                tc.fields = *f;
            }
            // Checked last, so a missing type is reported ahead of a stray member.
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "type" && it.key() != "fields") throw ParseError{ci + "/" + it.key(), "unknown member"};
            n.components.push_back(std::move(tc));
        }
    }

    // Searches a field value for references at any level of nested objects and lists. depth starts
    // at 0 for each component's fields, apart from the depth of the object that holds them.
    void CheckValue(const TemplateNode& root, const json& v, const std::string& at, int depth) {
        if (depth > ObjectTemplate::kMaxDepth) throw ParseError{at, "field nested too deeply"};
        TemplateRef ref;
        // Any object with a "$ref" key counts as a reference, so that key cannot be used for
        // ordinary data inside fields.
        if (v.is_object() && v.contains("$ref")) {
            if (!ReadTemplateRef(v, &ref)) throw ParseError{at, "a reference is {\"$ref\": path} with an optional \"component\" text"};
            // Only the path is looked up at this point; the optional component name is not
            // compared with the target's components.
            if (!ObjectTemplate::FindNode(root, ref.path))
                throw ParseError{at, "reference '" + ref.path + "' names no object in the template"};
            return;
        }
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) CheckValue(root, it.value(), at + "/" + it.key(), depth + 1);
        } else if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) CheckValue(root, v[i], at + "/" + std::to_string(i), depth + 1);
        }
    }

    int nodes_ = 0;
};

// Counts the node itself as well, so a root with two leaf children gives 3.
int CountNodes(const TemplateNode& n) {
    int c = 1;
    for (const auto& ch : n.children) c += CountNodes(ch);
    return c;
}

}  // namespace

// Accepts an object with a text "$ref" and, at most, a non-empty text "component". out is written
// only on success and may be null when the caller just wants the form checked. An empty path is
// valid and stands for the root.
bool ReadTemplateRef(const nlohmann::json& value, TemplateRef* out) {
    if (!value.is_object()) return false;
    auto r = value.find("$ref");
    if (r == value.end() || !r->is_string()) return false;
    TemplateRef ref;
    ref.path = r->get<std::string>();
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() == "$ref") continue;
        if (it.key() != "component" || !it.value().is_string() || it.value().get<std::string>().empty()) return false;
        ref.component = it.value().get<std::string>();
    }
    if (out) *out = std::move(ref);
    return true;
}

// Walks down by child name, starting below the root, whose own name is not part of the path. "a/b"
// is the child b of the root's child a, while "" and "." are the root itself. The pointer refers
// into the given tree and is valid only while that tree is unchanged.
const TemplateNode* ObjectTemplate::FindNode(const TemplateNode& root, std::string_view path) {
    const TemplateNode* n = &root;
    if (path.empty() || path == ".") return n;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash produces one more, empty part: "a/"
    // fails, just as "/a" and "a//b" do.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return nullptr;
        const TemplateNode* next = nullptr;
        for (const auto& c : n->children) {
            if (c.name == part) {
                // Among siblings of the same name the first wins, and there is no going back: if
                // only the second "a" has a child "b", "a/b" finds nothing.
                next = &c;
                break;
            }
        }
        if (!next) return nullptr;
        n = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return n;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string name, std::string_view text, std::string* error) {
    auto fail = [&](const std::string& where, const std::string& what) -> std::shared_ptr<ObjectTemplate> {
        if (error) *error = "template '" + name + "': " + (where.empty() ? "/" : where) + ": " + what;
        return nullptr;
    };
    // With exceptions switched off, a syntax error comes back as a discarded value and is handled
    // separately from the errors caught below.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("", "not valid JSON");
    try {
        Parser p;
        TemplateNode root = p.ParseNode(doc, "", 0);
        p.CheckRefs(root, root, "");
        // name is moved only here, after the checks, because fail still quotes it when one of them
        // throws.
        return std::make_shared<ObjectTemplate>(std::move(name), std::move(root));
    } catch (const ParseError& e) {
        return fail(e.where, e.what);
    } catch (const json::exception& e) {
        // The library's own exceptions carry no location from Parser, so they are reported at the
        // root.
        return fail("", e.what());
    }
}

int ObjectTemplate::NodeCount() const { return CountNodes(root_); }

}  // namespace engine
