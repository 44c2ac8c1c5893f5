/*
 * Keeps the two action tables, one for spawn and one for recycle, and the parts of their handling
 * that need no template.
 */
#include "framework/pools/ObjectPoolWithAction.h"

#include "engine/system/Log.h"

namespace Extend::Pool {

void ObjectPoolWithAction::Unregister(Table& table, std::type_index key, const std::string& typeName, const char* missingText) {
    // Erasing returns 0 when the type had no action.
    if (table.erase(key) == 0) ReportError(missingText + typeName);
}

void ObjectPoolWithAction::ReportError(const std::string& text) { engine::Log::Error(text); }

ObjectPoolWithAction::Table& ObjectPoolWithAction::SpawnActions() {
    static Table table;
    return table;
}

ObjectPoolWithAction::Table& ObjectPoolWithAction::RecycleActions() {
    static Table table;
    return table;
}

}  // namespace Extend::Pool
