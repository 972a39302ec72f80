/*
 * Builds card sections from CardItem and CardSection tables. BuildCardSection makes the frame (a
 * group box, or a white panel with an optional blue heading), then lays out its items, either in a
 * grid through buildItem and placeInGrid or in lines through layOutLines. It then recurses into
 * the nested blocks, placed in a grid of their own beneath the items. Every frame, panel and
 * heading it makes is appended to the caller's background list. WidthKeeper ties an edit's minimum
 * width to a typical text in the edit's current font.
 */
#include "common/CardLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/Controls.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/ProvinceCodes.h"

namespace {
// The room around a line edit's text: its frame, the style's padding, its text margins and the
// two pixels the edit keeps on either side of the text.
int TextChrome(const QLineEdit* box) {
  // The style is asked for the contents rectangle of a 1000-pixel-wide box. What it takes away is
  // the frame and padding: a contents width of 990 with no text margins gives 10 + 0 + 4 = 14.
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = QRect(0, 0, 1000, box->height());
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const int contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
  const QMargins margins = box->textMargins();
  return 1000 - contents + margins.left() + margins.right() + 2 * 2;
}

// Keeps a box at least as wide as its typical text needs in the box's font, whenever its font or
// style changes.
class WidthKeeper : public QObject {
 public:
  // Parented to the box, so it is destroyed with it. It sizes the box once at once and again on
  // each font or style change.
  WidthKeeper(QLineEdit* box, QString text) : QObject(box), box_(box), text_(std::move(text)) {
    box->installEventFilter(this);
    update();
  }
  // Returning false lets every event still reach the box.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) update();
    return false;
  }

 private:
  // One pixel more for the cursor after the last character.
  void update() { box_->setMinimumWidth(box_->fontMetrics().horizontalAdvance(text_) + TextChrome(box_) + 1); }
  QLineEdit* box_;
  QString text_;
};

// The same index pairs a suffix with its caption; an Answers item uses the first `span` entries of
// both.
constexpr const char* kAnswerSuffixes[] = {"Si", "No", "Nc"};
constexpr const char* kAnswerCaptions[] = {"S\u00ec", "No", "Nc"};

// The controls of one item of the card and its caption label, when it has one.
struct BuiltItem {
  QLabel* caption = nullptr;
  QList<QWidget*> controls;
};

QLabel* captionLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // mid(3) drops the control prefix, so "txtNome" gets the caption "capNome".
  label->setObjectName(QStringLiteral("cap") + name.mid(3));
  return label;
}

BuiltItem buildItem(const CardItem& item, QWidget* parent) {
  const QString name = QString::fromLatin1(item.name);
  const QString caption = QString::fromUtf8(item.caption);
  BuiltItem built;
  switch (item.kind) {
    case CardItemKind::Edit:
    case CardItemKind::Combo:
    case CardItemKind::Province:
    case CardItemKind::EditUnderCaption:
      // An edit gets a caption label only when the caption is not empty; EditUnderCaption is built
      // like Edit and differs only in placement.
      if (!caption.isEmpty()) built.caption = captionLabel(caption, name, parent);
      if (item.kind == CardItemKind::Combo || item.kind == CardItemKind::Province) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        MakeTypingCombo(combo);
        if (item.kind == CardItemKind::Province) {
          for (const char* code : ProvinceCodes()) combo->addItem(QString::fromLatin1(code));
          // Index -1 leaves no province chosen; the fixed width keeps the list from stretching in
          // lines and grids.
          combo->setCurrentIndex(-1);
          combo->setFixedWidth(84);
        }
        built.controls << combo;
      } else {
        QLineEdit* edit = MakeEdit(parent, name, {});
        // The WidthKeeper is owned by the edit and needs no other reference.
        if (item.fits) new WidthKeeper(edit, QString::fromUtf8(item.fits));
        built.controls << edit;
      }
      break;
    case CardItemKind::Check: {
      auto* box = new QCheckBox(caption, parent);
      box->setObjectName(name);
      built.controls << box;
      break;
    }
    case CardItemKind::Answers:
      // A question always gets a caption label, even with an empty caption.
      built.caption = captionLabel(caption, name, parent);
      // A span of 2 gives the Sì and No boxes, 3 adds Nc; each box is named after the item plus
      // its suffix, as chkLocaleSi.
      for (int i = 0; i < item.span; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kAnswerCaptions[i]), parent);
        box->setObjectName(name + QLatin1String(kAnswerSuffixes[i]));
        built.controls << box;
      }
      break;
    case CardItemKind::Button:
      built.controls << MakeButton(parent, name, caption, {});
      break;
    case CardItemKind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setObjectName(name);
      built.controls << label;
      break;
    }
    case CardItemKind::Picture: {
      // The item's caption is passed to Picture as the name of the picture to show.
      QWidget* picture = MakePicture(parent, name, QRect(0, 0, 177, 90), Picture(caption));
      picture->setFixedSize(177, 90);
      built.controls << picture;
      break;
    }
    // A pane builds nothing; layOutLines reads it only as a marker that starts a new pane.
    case CardItemKind::Pane:
      break;
  }
  return built;
}

// The caption takes the item's column and the control starts at the next one. Row 2, column 0,
// span 3 with a caption puts the caption at (2,0) and the edit at (2,1) over three columns.
// Without a caption the control starts at the item's own column.
void placeInGrid(const CardItem& item, const BuiltItem& built, QGridLayout* g) {
  int column = item.column;
  QWidget* control = built.controls.value(0);
  if (item.kind == CardItemKind::EditUnderCaption) {
    if (built.caption) g->addWidget(built.caption, item.row, column);
    // A caption over its field: the caption at (row, column), the edit one row below, spanning
    // `span` columns.
    g->addWidget(control, item.row + 1, column, 1, item.span);
    return;
  }
  if (built.caption) g->addWidget(built.caption, item.row, column++);
  if (item.kind == CardItemKind::Answers)
    for (QWidget* box : built.controls) g->addWidget(box, item.row, column++);
  else if (item.kind == CardItemKind::Picture)  // centred: its fixed width does not narrow the column
    g->addWidget(control, item.row, column, item.span, 1, Qt::AlignHCenter);
  else
    g->addWidget(control, item.row, column, 1, item.span);
}

// In a line that holds captions over their fields, the other controls stand level with the fields.
void placeInLine(const CardItem& item, const BuiltItem& built, QHBoxLayout* line, bool fieldsUnderCaptions) {
  const bool edit = item.kind == CardItemKind::Edit || item.kind == CardItemKind::Combo ||
                    item.kind == CardItemKind::Province || item.kind == CardItemKind::EditUnderCaption;
  // Edits share the line's free width by their span; a province list keeps its fixed width, and
  // other kinds get no stretch.
  const int stretch = edit && item.kind != CardItemKind::Province ? item.span : 0;
  if (item.kind == CardItemKind::EditUnderCaption) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(2);
    if (built.caption) stack->addWidget(built.caption);
    stack->addWidget(built.controls.value(0));
    line->addLayout(stack, stretch);
    return;
  }
  // In a line where some captions stand over their fields, the other controls align to the bottom
  // so they sit level with those fields.
  const Qt::Alignment level = fieldsUnderCaptions ? Qt::AlignBottom : Qt::Alignment();
  // A question's caption stretches to take the room its answer boxes leave.
  if (built.caption) line->addWidget(built.caption, item.kind == CardItemKind::Answers ? 1 : 0, level);
  for (QWidget* control : built.controls) line->addWidget(control, stretch, level);
}

// The items as lines, top to bottom; a picture stands at the left of the lines it spans.
void layOutLines(std::span<const CardItem> items, QWidget* parent, QVBoxLayout* into) {
  std::vector<const CardItem*> sorted;
  for (const CardItem& item : items) sorted.push_back(&item);
  // The stable sort keeps table order for items at the same cell.
  std::stable_sort(sorted.begin(), sorted.end(), [](const CardItem* a, const CardItem* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  std::map<int, QHBoxLayout*> lines;
  std::map<int, QList<QHBoxLayout*>> panes;  // of the lines that have panes
  std::map<int, const CardItem*> pictures;
  std::map<int, QWidget*> pictureWidgets;
  std::set<int> stacked;  // the lines with captions over their fields
  // The rows with panes and the rows with stacked captions are found before anything is built.
  // This lets the first item of such a row open its first pane before it is placed.
  for (const CardItem* item : sorted) {
    if (item->kind == CardItemKind::Pane) panes[item->row];
    if (item->kind == CardItemKind::EditUnderCaption) stacked.insert(item->row);
  }
  // Each pane is added with stretch 1, so the panes of a line share its width equally.
  auto newPane = [&](int row) {
    auto* pane = new QHBoxLayout;
    lines[row]->addLayout(pane, 1);
    panes[row].append(pane);
  };
  for (const CardItem* item : sorted) {
    const BuiltItem built = buildItem(*item, parent);
    // A picture is kept out of its line. try_emplace makes sure its row has an entry even when
    // nothing else is in it; the null line is replaced later.
    if (item->kind == CardItemKind::Picture) {
      pictures[item->row] = item;
      pictureWidgets[item->row] = built.controls.value(0);
      lines.try_emplace(item->row, nullptr);
      continue;
    }
    QHBoxLayout*& line = lines[item->row];
    // The first item of a row creates the line. In a row with panes it also opens the first pane,
    // so items before the first Pane marker land there.
    if (!line) {
      line = new QHBoxLayout;
      if (panes.count(item->row)) newPane(item->row);
    }
    if (item->kind == CardItemKind::Pane) {
      newPane(item->row);
      continue;
    }
    // Items go into the row's latest pane, or into the line itself when the row has no panes.
    placeInLine(*item, built, panes.count(item->row) ? panes[item->row].last() : line, stacked.count(item->row) > 0);
  }
  // A trailing stretch on each pane, or on the line, packs the controls to the left.
  for (auto& [row, line] : lines) {
    if (!line) line = new QHBoxLayout;
    if (const auto p = panes.find(row); p != panes.end())
      for (QHBoxLayout* pane : p->second) pane->addStretch(0);
    else
      line->addStretch(0);
  }
  // Rows without a picture are added as they are. A picture row starts a block: the picture sits
  // top-aligned at the left, with a stack of the lines whose rows fall below its row plus its
  // span. A picture at row 2 with span 3 takes the existing lines of rows 2, 3 and 4.
  for (auto it = lines.begin(); it != lines.end();) {
    const auto picture = pictures.find(it->first);
    if (picture == pictures.end()) {
      into->addLayout(it->second);
      ++it;
      continue;
    }
    auto* beside = new QHBoxLayout;
    beside->addWidget(pictureWidgets[it->first], 0, Qt::AlignTop);
    auto* stack = new QVBoxLayout;
    const int last = it->first + picture->second->span;
    for (; it != lines.end() && it->first < last; ++it) stack->addLayout(it->second);
    beside->addLayout(stack, 1);
    into->addLayout(beside);
  }
}
}  // namespace

QWidget* BuildCardSection(const CardSection& section, QWidget* card, QList<QWidget*>& background) {
  const QString title = QString::fromUtf8(section.title);
  QWidget* frame;
  QVBoxLayout* body = nullptr;
  // A heading-bar section becomes a white, self-filling frame. It always has a vertical body, and
  // its heading is added only when the title is not empty.
  if (section.headingBar) {
    auto* panel = new QFrame(card);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    body = new QVBoxLayout(panel);
    body->setContentsMargins(0, 0, 0, 8);
    background << panel;
    if (!title.isEmpty()) {
      // Royal blue, with the title in white bold Verdana.
      QLabel* heading = MakeLabel(panel, QString::fromLatin1(section.headingBar), title, {},
                                  Fonts::verdana(14, true), Qt::white);
      heading->setAutoFillBackground(true);
      QPalette blue = heading->palette();
      blue.setColor(QPalette::Window, QColor(0x41, 0x69, 0xE1));
      heading->setPalette(blue);
      heading->setContentsMargins(10, 4, 10, 4);
      body->addWidget(heading);
      background << heading;
    }
    frame = panel;
  } else {
    frame = new QGroupBox(title, card);
    background << frame;
    // The items and the blocks under them, in one column.
    if (!section.blocks.empty()) body = new QVBoxLayout(frame);
  }
  frame->setObjectName(QString::fromLatin1(section.name));
  if (section.lines) {
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(10, 6, 10, 0);
    if (body)
      body->addLayout(lines);
    else
      frame->setLayout(lines);
    layOutLines(section.items, frame, lines);
    // The closing stretch is left to the blocks' own stretch when there are blocks.
    if (section.blocks.empty()) lines->addStretch();
  } else if (!section.items.empty() || section.blocks.empty()) {
    auto* g = new QGridLayout;
    if (body) {
      g->setContentsMargins(10, 6, 10, 0);
      body->addLayout(g);
    } else {
      frame->setLayout(g);
    }
    for (const CardItem& item : section.items) {
      placeInGrid(item, buildItem(item, frame), g);
      // A question's caption takes the room its answers leave.
      if (item.kind == CardItemKind::Answers) g->setColumnStretch(item.column, 1);
    }
    // In a panel the rows keep their height; the room below them stays empty.
    if (body && section.blocks.empty()) g->setRowStretch(g->rowCount(), 1);
  }
  // The body is never null here: a heading-bar section always makes one, and a group box makes one
  // whenever it has blocks.
  if (!section.blocks.empty()) {
    auto* blocks = new QGridLayout;
    body->addLayout(blocks);
    for (const CardSection& block : section.blocks)
      blocks->addWidget(BuildCardSection(block, frame, background), block.row, block.column, block.rowSpan,
                        block.columnSpan);
    body->addStretch();
  }
  return frame;
}

// The count must be at most 3, the number of suffixes.
std::span<const char* const> AnswerSuffixes(int count) { return std::span(kAnswerSuffixes).first(count); }

