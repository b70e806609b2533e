#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/Game.h"

namespace zarvane {

// Menu "Game &History".
void MenuGameHistory(Game& g);

// One line of a history file: the games won and lost on a date.
struct HistoryRecord {
  std::string date;  // as the system wrote it; dates are compared as text
  long long won = 0;
  long long lost = 0;
  bool operator==(const HistoryRecord&) const = default;
};

// A history grows by one short line a day; this is centuries of play.
constexpr std::size_t kHistoryMaxBytes = 64 * 1024 * 1024;

// Counts above this would no longer fit in their print zone.
constexpr long long kHistoryCountLimit = 999'999'999;

// The records of a history file in file order. A damaged line is skipped: the
// rest of a player's history is worth more than one bad line.
std::vector<HistoryRecord> ReadHistory(std::string_view bytes);

// One record per date, standing where the date's last record stood, with the
// date's totals; records with no game won or lost are dropped.
std::vector<HistoryRecord> MergeHistory(const std::vector<HistoryRecord>& records);

// The file's bytes for the records, one line each. Throws std::length_error
// for a date that does not fit in its print zone.
std::string WriteHistory(const std::vector<HistoryRecord>& records);

// The text of the Game History message box.
std::string HistoryListing(const std::string& playerName, const std::vector<HistoryRecord>& records);

// Where the player's history lives.
std::string HistoryFilePath(Game& g);

}  // namespace zarvane
