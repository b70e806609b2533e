#pragma once

#include <QString>
#include <QStringList>

namespace zarvane::qt {

// The game's translations, built into the program: "es", "pt_BR", ...
QStringList AvailableTranslations();

// The translation for the first of the player's languages (most wanted first, as
// QLocale::uiLanguages gives them: "es-MX", "pt", "en-US") that the game has, or
// an empty string when English comes first or none fits. A language the game has
// only in another country's form takes that one ("pt-PT" takes "pt_BR").
QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available);

// Speaks the given translation ("" for English, as the texts were written):
// the game's texts through its translator, Qt's own standard buttons and file
// dialog through Qt's translation when the system has one, the locale's digits
// for numbers on the screen, and the locale's writing direction for the
// windows. Returns false, changing nothing, when the game has no such
// translation. Called again it replaces the language before.
bool UseLanguage(const QString& translation);

// A sentence as a label shows it: in a language written right to left, led by a
// right-to-left mark, so that one that starts with the player's name (in Latin
// letters) still reads, and lines up, right to left. Unchanged otherwise.
QString InWritingDirection(const QString& sentence);

// The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them): what SetUpApplication calls.
void UseDesktopLanguage();

}  // namespace zarvane::qt
