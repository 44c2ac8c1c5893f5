#pragma once
// One row of the level map's chapter list: the row's root is its button (BtnChoose), with
// "ImgIcon", "TxtChapter" and "ObjLock". Unlocked when the chapter's first level is: its icon in
// its own material and the chapter's name; locked: the icon greyed (MAT_CAPTERLOCK), no name, the
// lock shown, and a tap does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Config {
class ChapterData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ScreenAtlas;
class UIButton;

class ChapterItem : public engine::Component {
public:
    ChapterItem() = default;

    engine::Ref<UIButton> BtnChoose;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Text> TxtChapter;
    engine::Ref<engine::GameObject> ObjLock;
    const Config::ChapterData* chapterData = nullptr;
    bool isUnlock = false;
    std::function<void(const Config::ChapterData&)> onChoose;

    void Bind();
    void SetData(const Config::ChapterData& row, ScreenAtlas* atlas);

    std::string TypeName() const override { return "ChapterItem"; }
    ENGINE_CLONEABLE(ChapterItem)

protected:
    ChapterItem(const ChapterItem& other) : engine::Component(other) {}

private:
    bool bound_ = false;
};
