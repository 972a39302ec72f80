#pragma once
// A card built from tables: sections (a frame, or a white panel under a heading bar) holding
// edits, lists, check boxes, buttons, captions and pictures, laid out in a grid or in lines.
// Every editor builds its card here; the controls are named children, found by name later.
#include <QList>
#include <span>

class QWidget;

enum class CardItemKind {
  Edit,
  Combo,
  Province,  // an editable drop-down list of the province codes, none chosen
  Check,
  // A question answered by ticking one of its boxes: its caption, then the boxes "Sì" and "No"
  // and, with a span of 3, "Nc", named after the item with the answer added (chkLocaleSi...).
  Answers,
  Button,
  Label,             // a caption standing alone (a group's caption, a unit)
  EditUnderCaption,  // an edit box with its caption above it
  Picture,           // a decorative picture, 177 x 90; its caption names the shipped picture
  Pane,              // in a section of lines: the items after it start the line's next pane
};

// One control of the card with its caption, at a cell of its section's grid. An edit box or list
// takes its caption's cell and the `span` cells after it; without a caption it takes its own cell.
// The answers of a question take a cell each after the caption's. Items at the same cell lie one
// on top of the other, the later above.
// In a section of lines, items of one row form a line in column order, `span` is an edit's share
// of the line's free width (0: its natural width), and a picture stands at the left of `span`
// lines. The panes of a line share its width equally, so that panes of lines one under another
// line up as columns.
// An edit box may name a typical value it must show whole (a fiscal code, an IBAN): the box is
// never narrower than that text in the font it ends up with.
struct CardItem {
  CardItemKind kind;
  const char* name;
  const char* caption;
  int row;
  int column;
  int span = 1;
  const char* fits = nullptr;
};

struct CardSection {
  const char* name;  // the section's frame
  const char* title;
  std::span<const CardItem> items;
  int row;  // place of the section in the card, or in the section that holds it
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  // A white panel under a heading bar of this name showing the title, in place of a frame; a
  // white panel without a bar when the title is empty.
  const char* headingBar = nullptr;
  bool lines = false;  // the items flow in lines rather than in a grid
  // Sections inside this one, in a grid of their own under its items.
  std::span<const CardSection> blocks = {};
};

// The answers of a question, in the order of their boxes.
std::span<const char* const> AnswerSuffixes(int count);

// A command. In a command bar an entry without caption starts a white panel of that name for
// the commands after it, and "lblPosizione" places the position label.
struct CommandDesign {
  const char* name;
  const char* caption;
};

// Typical values of the boxes that show one whole.
namespace TypicalText {
inline constexpr char kFiscalCode[] = "RSSMRA85T10A562S";
inline constexpr char kIban[] = "IT60X0542811101000000123456";
inline constexpr char kDate[] = "28/12/2026";
inline constexpr char kEmail[] = "mario.rossi@termoidraulicaverdi.com";
}  // namespace TypicalText

// Builds a section inside `card`, the sections it holds included. The section's frames and
// panels are added to `background`, where moving the mouse empties the hint panel.
QWidget* BuildCardSection(const CardSection& section, QWidget* card, QList<QWidget*>& background);
