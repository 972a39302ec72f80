#include "common/CardLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "common/Controls.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"

namespace {
// A control of the card and its caption label, when it has one.
struct BuiltItem {
  QLabel* caption = nullptr;
  QWidget* control = nullptr;
};

BuiltItem buildItem(const CardItem& item, QWidget* parent) {
  const QString name = QString::fromLatin1(item.name);
  const QString caption = QString::fromUtf8(item.caption);
  BuiltItem built;
  switch (item.kind) {
    case CardItemKind::Edit:
    case CardItemKind::Combo:
    case CardItemKind::EditUnderCaption:
      if (!caption.isEmpty()) {
        built.caption = new QLabel(caption, parent);
        built.caption->setObjectName(QStringLiteral("cap") + name.mid(3));
      }
      if (item.kind == CardItemKind::Combo) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        MakeTypingCombo(combo);
        built.control = combo;
      } else {
        built.control = MakeEdit(parent, name, {});
      }
      break;
    case CardItemKind::Check:
      built.control = new QCheckBox(caption, parent);
      built.control->setObjectName(name);
      break;
    case CardItemKind::Button:
      built.control = MakeButton(parent, name, caption, {});
      break;
    case CardItemKind::Label:
      built.control = new QLabel(caption, parent);
      built.control->setObjectName(name);
      break;
    case CardItemKind::Picture:
      built.control = MakePicture(parent, name, QRect(0, 0, 177, 90), Picture(caption));
      built.control->setFixedSize(177, 90);
      break;
    case CardItemKind::Pane:
      break;
  }
  return built;
}

void placeInGrid(const CardItem& item, const BuiltItem& built, QGridLayout* g) {
  int column = item.column;
  if (item.kind == CardItemKind::EditUnderCaption) {
    if (built.caption) g->addWidget(built.caption, item.row, column);
    g->addWidget(built.control, item.row + 1, column, 1, item.span);
    return;
  }
  if (built.caption) g->addWidget(built.caption, item.row, column++);
  if (item.kind == CardItemKind::Picture)
    g->addWidget(built.control, item.row, column, item.span, 1);
  else
    g->addWidget(built.control, item.row, column, 1, item.span);
}

void placeInLine(const CardItem& item, const BuiltItem& built, QHBoxLayout* line) {
  const bool edit = item.kind == CardItemKind::Edit || item.kind == CardItemKind::Combo ||
                    item.kind == CardItemKind::EditUnderCaption;
  const int stretch = edit ? item.span : 0;
  if (item.kind == CardItemKind::EditUnderCaption) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(2);
    if (built.caption) stack->addWidget(built.caption);
    stack->addWidget(built.control);
    line->addLayout(stack, stretch);
    return;
  }
  if (built.caption) line->addWidget(built.caption);
  line->addWidget(built.control, stretch);
}

// The items as lines, top to bottom; a picture stands at the left of the lines it spans.
void layOutLines(std::span<const CardItem> items, QWidget* parent, QVBoxLayout* into) {
  std::vector<const CardItem*> sorted;
  for (const CardItem& item : items) sorted.push_back(&item);
  std::stable_sort(sorted.begin(), sorted.end(), [](const CardItem* a, const CardItem* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  std::map<int, QHBoxLayout*> lines;
  std::map<int, QList<QHBoxLayout*>> panes;  // of the lines that have panes
  std::map<int, const CardItem*> pictures;
  std::map<int, QWidget*> pictureWidgets;
  for (const CardItem* item : sorted)
    if (item->kind == CardItemKind::Pane) panes[item->row];
  auto newPane = [&](int row) {
    auto* pane = new QHBoxLayout;
    lines[row]->addLayout(pane, 1);
    panes[row].append(pane);
  };
  for (const CardItem* item : sorted) {
    const BuiltItem built = buildItem(*item, parent);
    if (item->kind == CardItemKind::Picture) {
      pictures[item->row] = item;
      pictureWidgets[item->row] = built.control;
      lines.try_emplace(item->row, nullptr);
      continue;
    }
    QHBoxLayout*& line = lines[item->row];
    if (!line) {
      line = new QHBoxLayout;
      if (panes.count(item->row)) newPane(item->row);
    }
    if (item->kind == CardItemKind::Pane) {
      newPane(item->row);
      continue;
    }
    placeInLine(*item, built, panes.count(item->row) ? panes[item->row].last() : line);
  }
  for (auto& [row, line] : lines) {
    if (!line) line = new QHBoxLayout;
    if (const auto p = panes.find(row); p != panes.end())
      for (QHBoxLayout* pane : p->second) pane->addStretch(0);
    else
      line->addStretch(0);
  }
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
  if (section.headingBar) {
    auto* panel = new QFrame(card);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    body = new QVBoxLayout(panel);
    body->setContentsMargins(0, 0, 0, 8);
    // Royal blue, with the title in white bold Verdana.
    QLabel* heading = MakeLabel(panel, QString::fromLatin1(section.headingBar), title, {}, Fonts::verdana(14, true),
                                Qt::white);
    heading->setAutoFillBackground(true);
    QPalette blue = heading->palette();
    blue.setColor(QPalette::Window, QColor(0x41, 0x69, 0xE1));
    heading->setPalette(blue);
    heading->setContentsMargins(10, 4, 10, 4);
    body->addWidget(heading);
    background << panel << heading;
    frame = panel;
  } else {
    frame = new QGroupBox(title, card);
    background << frame;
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
    lines->addStretch();
  } else {
    auto* g = new QGridLayout;
    if (body)
      body->addLayout(g);
    else
      frame->setLayout(g);
    for (const CardItem& item : section.items) placeInGrid(item, buildItem(item, frame), g);
  }
  return frame;
}

