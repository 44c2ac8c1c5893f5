#pragma once
// Enumerations shared by the board, the units, the helpers and the configuration rows.
#include <cstdint>

// What a slot holds.
enum class ESlotType : int32_t { Empty = 0, Goblin = 1, Player = 2, Boss = 3, Source = 4, Trap = 5, Block = 6, Door = 7, Chest = 8 };

// Unit colours. All matches every colour; Last takes the colour of the path point before it.
enum class EUnitColor : int32_t { None = 0, Color1 = 1, Color2 = 2, Color3 = 3, Color4 = 4, All = 5, Last = 6, Player = 7 };

// Colours a level layout may use; same numbers as the matching EUnitColor members.
enum class ETileColor : int32_t { Color1 = 1, Color2 = 2, Color3 = 3, Color4 = 4 };

// The exit of a level: a door object, or a door boss standing in the door cell.
enum class EDoorType : int32_t { Normal = 0, Boss = 1 };

enum class EDirection : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// Goal flags of a level: Door = level passed; Chest and Elite are the two sub-goals.
enum class EGoalCompleteSign : uint8_t { None = 0, Door = 1, Chest = 2, Elite = 4 };

constexpr EGoalCompleteSign operator|(EGoalCompleteSign a, EGoalCompleteSign b) {
    return static_cast<EGoalCompleteSign>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr EGoalCompleteSign operator&(EGoalCompleteSign a, EGoalCompleteSign b) {
    return static_cast<EGoalCompleteSign>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
