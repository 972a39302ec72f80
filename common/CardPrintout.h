#pragma once
// The one-page printout of an editor's card: a title, one row per item with its label on the
// left and its value on the right, and a footer with the date and time of printing. Values are
// built from the card's controls at the moment of printing.
#include <QList>
#include <QString>
#include <vector>

class QWidget;

// One piece of a value: the trimmed text of a control, or a fixed text. In an option group a
// piece is a check box with the text it gives when ticked: a fixed text, or the trimmed text of
// the edit beside it (`textOf`). A piece with `whenClear` is a check box giving `literal` when
// ticked and `whenClear` when not.
struct CardPart {
  const char* control = nullptr;
  const char* literal = nullptr;
  const char* whenClear = nullptr;
  const char* textOf = nullptr;
};
inline CardPart Ctl(const char* control) { return {control, nullptr}; }
inline CardPart Lit(const char* literal) { return {nullptr, literal}; }
// A check box as a yes or no of its own texts, to be joined with other pieces.
inline CardPart Tick(const char* box, const char* ticked, const char* cleared) { return {box, ticked, cleared}; }
// An option group's other-option box, which gives the text typed beside it.
inline CardPart OtherOption(const char* box, const char* edit) { return {box, nullptr, nullptr, edit}; }

enum class CardValue {
  Joined,      // the parts one after the other, separators printed also between empty texts
  LastTicked,  // parts are check boxes with their texts: the text of the last ticked box, or nothing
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
