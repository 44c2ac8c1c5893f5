/*
 * Loads one enemy row in two steps: Read copies the stored cells, then DeserializeMember derives
 * the typed colour and the drop list from them, so it must run second.
 */
#include "Config/MonsterData.h"

#include "framework/helpers/CommonFunction.h"

namespace Config {

void MonsterData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("ScriptName", ScriptName);
    r.Field("Icon", Icon);
    r.Field("Hp", Hp);
    r.Field("Color", Color);
    r.Field("PrefabName", PrefabName);
    r.Field("AttackRangeName", AttackRangeName);
    r.Field("MoveRangeName", MoveRangeName);
    r.Field("SoundAngry", SoundAngry);
    r.Field("SoundAttack", SoundAttack);
    r.Field("SoundHurt", SoundHurt);
    r.Field("SoundDie", SoundDie);
    r.Field("CustomParams", CustomParams);
    r.Field("DropSource", DropSource);
}

void MonsterData::DeserializeMember() {
    // A number outside 0 to Player's value throws here, naming Color, before the drops are parsed.
    UnitColor = Internal::EnumField("Color", Color, EUnitColor::Player);
    DropList = CommonFunction::ParseDropList(ID, DropSource);
}

}  // namespace Config
