/*
 * Builds the placeholder section windows. BuildPlaceholderPanel paints the window's gradient and
 * makes the centred panel with a heading, the notice and the exit image. AddPlaceholderControls
 * then takes that panel and lays the table's visible controls into a scrolling grid below the
 * notice, while Hidden entries become hidden labels on the panel itself. ClearPlaceholderCard
 * later resets the edit boxes and check boxes anywhere in the window, leaving labels alone.
 */
#include "app/SectionPlaceholder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "common/Controls.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"

namespace {
// Each column is a pair of grid columns: label, then control.
const int kColumns = 3;
}

QWidget* BuildPlaceholderPanel(QWidget* window, const QString& panelName, const QString& title) {
  SetGradientBackground(window, QColor(0xE6, 0xE0, 0xF2), Qt::white);
  QWidget* panel = MakeCentredPanel(window, panelName, {995, 692});
  // The names drop the panel name's first three characters: "panClienti" gives
  // "lblSezioneClienti".
  QLabel* heading = MakeLabel(panel, QStringLiteral("lblSezione") + panelName.mid(3), title, {20, 16, 900, 34},
                              Fonts::arial(22, true), QColor(0x1F, 0x3A, 0x7A));
  heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* notice = MakeLabel(panel, QStringLiteral("lblAvviso") + panelName.mid(3),
                             QStringLiteral("Questa sezione non è ancora disponibile in questa versione del "
                                            "programma: le sue funzioni saranno attivate con un prossimo "
                                            "aggiornamento."),
                             {20, 54, 900, 44}, Fonts::verdana(13), Colors::crimson());
  notice->setWordWrap(true);
  ClickLabel* esci = MakeImage(panel, QStringLiteral("cmdEsci"), {943, 14, 36, 36}, Picture(QStringLiteral("esci")));
  esci->setToolTip(QStringLiteral("Esci"));
  QObject::connect(esci, &ClickLabel::clicked, window, [window] { window->close(); });
  return panel;
}

void AddPlaceholderControls(QWidget* panel, std::initializer_list<PlaceholderGroup> groups, int top) {
  auto* area = new QScrollArea(panel);
  // The area fills the panel from `top` down, less a 16-point bottom margin: with top 110 it is
  // 566 high.
  area->setGeometry(20, top, 955, 692 - top - 16);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  // Both the area and its viewport's content are transparent, so the gradient shows through.
  area->setStyleSheet(QStringLiteral(
      "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto* grid = new QWidget;
  grid->setAutoFillBackground(false);
  auto* layout = new QGridLayout(grid);
  layout->setHorizontalSpacing(10);
  layout->setVerticalSpacing(6);

  QList<const PlaceholderControl*> shown;
  for (const PlaceholderGroup& group : groups) {
    for (const PlaceholderControl& c : group) {
      // Hidden values go on the panel, outside the grid, so they take no cell and can still be
      // found by name.
      if (c.kind == PlaceholderKind::Hidden)
        MakeHiddenLabel(panel, QString::fromLatin1(c.name))->setText(QString::fromUtf8(c.text));
      else
        shown << &c;
    }
  }
  // This is a ceiling division: 7 shown controls give 3 rows.
  const int rows = int((shown.size() + kColumns - 1) / kColumns);
  const QFont font = Fonts::verdana(11);
  for (int i = 0; i < shown.size(); ++i) {
    const PlaceholderControl& c = *shown[i];
    // The grid fills column by column: with 3 rows, control 4 lands in row 1, grid column 2.
    const int row = i % qMax(1, rows), column = 2 * (i / qMax(1, rows));
    const QString name = QString::fromLatin1(c.name);
    const QString text = QString::fromUtf8(c.text);
    QWidget* control = nullptr;
    switch (c.kind) {
      case PlaceholderKind::Edit: control = MakeEdit(grid, name, {}, font); break;
      case PlaceholderKind::Combo: {
        auto* combo = new QComboBox(grid);
        combo->setObjectName(name);
        MakeTypingCombo(combo);
        if (c.items) combo->addItems(QString::fromUtf8(c.items).split(u'|'));
        // Index -1 leaves the box empty instead of showing the first item.
        combo->setCurrentIndex(-1);
        control = combo;
        break;
      }
      case PlaceholderKind::Check: {
        auto* box = new QCheckBox(text, grid);
        box->setObjectName(name);
        control = box;
        break;
      }
      case PlaceholderKind::Button: control = MakeButton(grid, name, text, {}); break;
      case PlaceholderKind::Hidden: break;
    }
    // The control is never null here, because Hidden entries were kept out of `shown`.
    control->setFont(font);
    // Check boxes and buttons carry their text themselves, so only edits and combos get a label.
    const bool labelled = c.kind == PlaceholderKind::Edit || c.kind == PlaceholderKind::Combo;
    if (labelled) {
      auto* label = new QLabel(text, grid);
      label->setFont(font);
      label->setWordWrap(true);
      layout->addWidget(label, row, column);
    }
    layout->addWidget(control, row, column + 1);
  }
  for (int column = 0; column < 2 * kColumns; column += 2) {
    layout->setColumnMinimumWidth(column, 130);
    layout->setColumnStretch(column + 1, 1);
  }
  // A stretching row after the last one pushes the rows to the top. With nothing shown, qMax still
  // names row 1.
  layout->setRowStretch(qMax(1, rows), 1);
  area->setWidget(grid);
}

void ClearPlaceholderCard(QWidget* window) {
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) e->clear();
  for (QCheckBox* b : window->findChildren<QCheckBox*>()) b->setChecked(false);
}
