#pragma once
// The one-page printout of an editor's card: a title, one row per item with its label on the
// left and its value on the right, and a footer with the date and time of printing. Values are
// built from the card's controls at the moment of printing.
#include <QList>
#include <QString>
#include <vector>

class QWidget;

// One piece of a value: the trimmed text of a control, or a fixed text.
struct CardPart {
  const char* control = nullptr;
  const char* literal = nullptr;
};
inline CardPart Ctl(const char* control) { return {control, nullptr}; }
inline CardPart Lit(const char* literal) { return {nullptr, literal}; }

enum class CardValue {
  Joined,      // the parts one after the other, separators printed also between empty texts
  LastTicked,  // parts are (check box, text): the text of the last ticked box, or nothing
  YesNo,       // one check box: "Sì" or "No"
};

struct CardRow {
  const char* label;
  CardValue kind;
  std::vector<CardPart> parts;
};

// The label and value texts of each row, as they will be printed.
QList<QPair<QString, QString>> CardRowTexts(const QWidget* card, const std::vector<CardRow>& rows);

// Asks, takes the copies and the printer, and prints one job per copy.
void CardPrintout(QWidget* card, const QString& title, const std::vector<CardRow>& rows);
