#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Driving.h"
#include "FakePorts.h"
#include "rules/Chains.h"
#include "screen/BusyPointers.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane::testing {

// A domino as held in a hand (first pip, second pip); kGap is an emptied row.
struct Dom {
  int a, b;
};
inline constexpr Dom kGap{7, 7};

// A chain row after the set domino: the pip touching the previous row, then the open pip.
struct Link {
  int touching, open;
};

// Where the dominoes not named elsewhere lie.
enum class Rest { BoneYard, Player, Computer };

// A state in the middle of a game, written straight into the record. Every one
// of the 28 dominoes must lie in exactly one place, so that the state is one a
// real game could reach.
struct Table {
  std::optional<Dom> set;         // as held: a the left open end, b the right one
  std::vector<Link> left, right;  // rows 2 and on of each chain
  std::vector<Dom> player, computer;
  std::vector<std::pair<int, Dom>> boneyard;  // slot and domino
  Rest rest = Rest::BoneYard;
  Phase status = kPlayersTurn;
  bool expert = false;
  bool playerCantPlay = false;
  bool computerCantPlay = false;
};

// The uniform value that makes Int(28 r) + 1 pick the given boneyard slot.
inline double PickSlot(int slot) { return (slot - 0.5) / 28; }

namespace midgame_detail {

inline std::pair<int, int> Key(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

inline void Note(std::set<std::pair<int, int>>& seen, int a, int b) {
  if (a == 7) return;
  if (a < 0 || a > 6 || b < 0 || b > 6) throw std::logic_error("no such domino");
  if (!seen.insert(Key(a, b)).second) {
    throw std::logic_error("domino " + std::to_string(a) + "-" + std::to_string(b) + " lies in two places");
  }
}

}  // namespace midgame_detail

// Lays the table out on a world that has just loaded its main window and taken
// the name "Mary". Paint logs, messages, message boxes and the clock's waits are
// cleared afterwards, so a test sees only what its own action does.
inline void LayOut(FakeWorld& w, Table t) {
  using midgame_detail::Note;
  StartWithName(w, "mary");
  Game& g = w.game;
  std::set<std::pair<int, int>> seen;

  if (t.set) {
    const auto [a, b] = *t.set;
    Note(seen, a, b);
    WriteSetDominoRows(g.position, a, b);
    PlaceSetDomino(g);
    for (const Link& l : t.left) {
      if (l.touching != g.position.leftChain(g.position.leftChainRows, 3))
        throw std::logic_error("left chain does not match");
      Note(seen, l.touching, l.open);
      AppendChainRow(g.position, Chain::Left, l.touching, l.open);
      Launch(g, PlaceOnLeftChain(g));
    }
    for (const Link& l : t.right) {
      if (l.touching != g.position.rightChain(g.position.rightChainRows, 3))
        throw std::logic_error("right chain does not match");
      Note(seen, l.touching, l.open);
      AppendChainRow(g.position, Chain::Right, l.touching, l.open);
      Launch(g, PlaceOnRightChain(g));
    }
    g.position.playerHasSeven = true;
    g.position.computerHasSeven = true;
  } else {
    DisableGameMenus(g);
  }

  for (const Dom& d : t.player) Note(seen, d.a, d.b);
  for (const Dom& d : t.computer) Note(seen, d.a, d.b);
  for (const auto& [slot, d] : t.boneyard) Note(seen, d.a, d.b);

  std::vector<Dom> rest;
  for (int a = 0; a <= 6; ++a) {
    for (int b = a; b <= 6; ++b) {
      if (!seen.count({a, b})) rest.push_back({a, b});
    }
  }
  std::vector<Dom>& restGoesTo = t.rest == Rest::Player ? t.player : t.computer;
  if (t.rest != Rest::BoneYard) restGoesTo.insert(restGoesTo.end(), rest.begin(), rest.end());

  if (t.player.size() > 18 || t.computer.size() > 18) throw std::logic_error("a hand holds more than 18");

  g.position.playerHandRows = static_cast<int>(t.player.size());
  g.position.playerScore = 0;
  for (int i = 1; i <= g.position.playerHandRows; ++i) {
    const Dom d = t.player[static_cast<std::size_t>(i - 1)];
    g.position.playerHand(i, 1) = d.a;
    g.position.playerHand(i, 2) = d.b;
    if (d.a == 7) continue;
    g.position.playerScore += d.a + d.b;
    DrawHandRow(g, i);
  }
  g.position.lastDrawArea = 0;
  ShowPlayerScore(g);

  g.position.computerHandRows = static_cast<int>(t.computer.size());
  g.position.computerScore = 0;
  for (int i = 1; i <= g.position.computerHandRows; ++i) {
    const Dom d = t.computer[static_cast<std::size_t>(i - 1)];
    g.position.computerHand(i, 1) = d.a;
    g.position.computerHand(i, 2) = d.b;
    if (d.a == 7) continue;
    g.position.computerScore += d.a + d.b;
    g.position.computerRowCursor = i;
    DrawComputerBack(g, i);
  }
  ShowComputerScore(g);

  g.position.boneYard.Fill(7);
  for (const auto& [slot, d] : t.boneyard) {
    if (g.position.boneYard(slot, 1) != 7) throw std::logic_error("two dominoes in one boneyard slot");
    g.position.boneYard(slot, 1) = d.a;
    g.position.boneYard(slot, 2) = d.b;
  }
  if (t.rest == Rest::BoneYard) {
    std::size_t next = 0;
    for (int slot = 1; slot <= 28 && next < rest.size(); ++slot) {
      if (g.position.boneYard(slot, 1) != 7) continue;
      g.position.boneYard(slot, 1) = rest[next].a;
      g.position.boneYard(slot, 2) = rest[next].b;
      ++next;
    }
  }
  RepaintBoneYard(g);

  g.position.phase = t.status;
  g.options.expertLevel = t.expert;
  g.position.playerPassed = t.playerCantPlay;
  g.position.computerPassed = t.computerCantPlay;
  ShowNormalPointers(g);

  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    w.main.Area(id).ForgetOps();
  }
  w.main.messages.clear();
  w.dialogs.messageBoxes.clear();
  w.clock.totalWaited = 0;
  w.clock.processEventsCalls = 0;
}

// Whether boneyard slot k shows a domino on the screen.
inline bool SlotShownFull(FakeWorld& w, int k) {
  const Game& g = w.game;
  auto& pic = w.main.Area(PictureId::BoneYard);
  return pic.ColourAt(BoneYardSlotLeft(k) + 125, g.screen.boneYardRowTop + 125) == pic.ForeColour();
}

// Whether the computer's face-down slot n shows a back.
inline bool BackShown(FakeWorld& w, int n) {
  const Point corner = ComputerSlotCorner(w.game, n);
  auto& pic = w.main.Area(PictureId::Computers);
  return pic.ColourAt(corner.left + 131, corner.top + 131) == pic.ForeColour();
}

// Whether hand slot i shows anything but the background at its upper half's centre rim.
inline bool HandSlotPainted(FakeWorld& w, int i) {
  auto& pic = w.main.Area(PictureId::Players);
  return pic.ColourAt(HandSlotLeft(i) + 5, w.game.screen.handRowTop + 5) != pic.BackColour();
}

}  // namespace zarvane::testing
