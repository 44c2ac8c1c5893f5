/*
 * Copies a block row's cells into its members by column name, then derives DropList and BlockType
 * from the raw drop and type cells.
 */
#include "Config/BlockData.h"

#include "framework/helpers/CommonFunction.h"

namespace Config {

void BlockData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
    r.Field("Hp", Hp);
    r.Field("Type", Type);
    r.Field("PrefabName", PrefabName);
    r.Field("BrokenEff", BrokenEff);
    r.Field("BrokenSound", BrokenSound);
    r.Field("DropSource", DropSource);
}

void BlockData::DeserializeMember() {
    // Needs ID and DropSource filled, so Read has to run first.
    DropList = CommonFunction::ParseDropList(ID, DropSource);
    BlockType = Internal::EnumField("Type", Type, ESourceType::IceCore);
}

}  // namespace Config
