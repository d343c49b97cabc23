/*
 * Gives the board code and the text formats one vocabulary: enumerations, a cell coordinate, steps
 * between cells, and tables that tie enumerators to their spelling. Name passes a value to
 * Global::EnumName, and the readers of stages and actions go the other way with Global::ParseEnum.
 * A new enumerator needs its pair in the matching table and a larger array size there. VisibleType
 * has no table.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

// The puzzle's shared enumerations. Stage files and the simulator spell them by name, so members are
// never renamed. The board classes expose them under their own names (PuzzleTile::TileType, ...).
namespace puzzle {

// The values run from 0 without gaps and Macaron is last: the picture arrays are sized by it, and
// numbers in a tile list are accepted up to it.
enum class TileType { Empty = 0, Muffin = 1, Cake = 2, Candy = 3, Icecream = 4, Juice = 5, Macaron = 6 };

// SpecialFood must stay last, as it is the upper bound for a state given by number: 6 is accepted,
// 7 is not.
enum class TileState { Empty = 0, Normal = 1, Ice = 2, Stone = 3, Steel = 4, RandomBox = 5, SpecialFood = 6 };

enum class SpecialTileType { Normal = 0, Horizontal = 1, Vertical = 2, Bomb = 3, BigBomb = 4, Drink = 5 };

// The opposite of a direction is its negation.
enum class Direction { None = 0, Left = -1, Right = 1, Up = -2, Down = 2 };

enum class MissionType { Normal = 0, RandomBox = 1, Ice = 2, Stone = 3, SpecialFood = 4, Dish = 5, Ticket = 6 };

// Tiles show their layers and take damage for Visible alone, so both other values act as hidden
// there.
enum class VisibleType { Visible = 0, Invisible = 1, HiddenByDish = 2 };

// A board cell: x is the line (column) from the left, y the row from the top.
struct Cell {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Cell&) const = default;
};

// Left is -1 and gives 1, Right; Up is -2 and gives 2, Down; None is 0 and stays None.
constexpr Direction Opposite(Direction d) { return static_cast<Direction>(-static_cast<int>(d)); }

// The neighbour of a cell in a direction (rows grow downward).
constexpr Cell Neighbor(Cell c, Direction d) {
  // No board limits are checked: (3, 0) going Up gives (3, -1), so the result must be tested
  // before it is used as an index. None returns the cell itself.
  switch (d) {
    case Direction::Left: return {c.x - 1, c.y};
    case Direction::Right: return {c.x + 1, c.y};
    case Direction::Up: return {c.x, c.y - 1};
    case Direction::Down: return {c.x, c.y + 1};
    case Direction::None: break;
  }
  return c;
}

template <class E>
constexpr std::string_view Name(E value) {
  return Global::EnumName(value);
}

}  // namespace puzzle

template <>
struct Global::EnumNames<puzzle::TileType> {
  using T = puzzle::TileType;
  // The size must match the list: a pair too many does not compile, and one too few leaves an
  // entry with an empty name.
  static constexpr std::array<std::pair<T, std::string_view>, 7> members{{{T::Empty, "Empty"},
                                                                          {T::Muffin, "Muffin"},
                                                                          {T::Cake, "Cake"},
                                                                          {T::Candy, "Candy"},
                                                                          {T::Icecream, "Icecream"},
                                                                          {T::Juice, "Juice"},
                                                                          {T::Macaron, "Macaron"}}};
};

template <>
struct Global::EnumNames<puzzle::TileState> {
  using T = puzzle::TileState;
  // Some spellings are shared between enumerations: Empty is also a colour and Normal also a
  // special type, so one stage token can set two fields of a cell.
  static constexpr std::array<std::pair<T, std::string_view>, 7> members{{{T::Empty, "Empty"},
                                                                          {T::Normal, "Normal"},
                                                                          {T::Ice, "Ice"},
                                                                          {T::Stone, "Stone"},
                                                                          {T::Steel, "Steel"},
                                                                          {T::RandomBox, "RandomBox"},
                                                                          {T::SpecialFood, "SpecialFood"}}};
};

template <>
struct Global::EnumNames<puzzle::SpecialTileType> {
  using T = puzzle::SpecialTileType;
  static constexpr std::array<std::pair<T, std::string_view>, 6> members{{{T::Normal, "Normal"},
                                                                          {T::Horizontal, "Horizontal"},
                                                                          {T::Vertical, "Vertical"},
                                                                          {T::Bomb, "Bomb"},
                                                                          {T::BigBomb, "BigBomb"},
                                                                          {T::Drink, "Drink"}}};
};

template <>
struct Global::EnumNames<puzzle::Direction> {
  using T = puzzle::Direction;
  // None is a listed name like the others, which is why the readers of swaps and conveyors reject
  // it themselves.
  static constexpr std::array<std::pair<T, std::string_view>, 5> members{
      {{T::None, "None"}, {T::Left, "Left"}, {T::Right, "Right"}, {T::Up, "Up"}, {T::Down, "Down"}}};
};

template <>
struct Global::EnumNames<puzzle::MissionType> {
  using T = puzzle::MissionType;
  static constexpr std::array<std::pair<T, std::string_view>, 7> members{{{T::Normal, "Normal"},
                                                                          {T::RandomBox, "RandomBox"},
                                                                          {T::Ice, "Ice"},
                                                                          {T::Stone, "Stone"},
                                                                          {T::SpecialFood, "SpecialFood"},
                                                                          {T::Dish, "Dish"},
                                                                          {T::Ticket, "Ticket"}}};
};
