#pragma once

#include "ports/Ports.h"

namespace zarvane::qt {

class System : public zarvane::System {
 public:
  std::string ProgramFolder() override;
  // The program's folder when it can be written, else the user's data folder.
  std::string HistoryFolder() override;
  // The program's folder when it can be written, else the user's documents.
  std::string SavedGamesFolder() override;
  CalendarDate Today() override;
  // Leaves at once, also from inside a nested event loop.
  [[noreturn]] void EndProgram() override;
};

}  // namespace zarvane::qt
