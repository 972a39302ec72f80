/*
 * Builds the criteria panel of a search window from a SearchWindowDesign and runs the search. The
 * constructor lays out the instruction lines, the optional pictures and one labelled edit per
 * criterion. It compiles each criterion's pattern into fields_ at the same index, so btnCercaClick
 * can pair edit i with template i. A press on Cerca shows the waiting label before the click runs
 * the scan. The click keeps the criteria whose text is not blank, lists the records that contain
 * all of them, and swaps the criteria panel for the list.
 */
#include "common/SearchWindow.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "common/Controls.h"
#include "common/Errors.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
QColor darkCyan() { return QColor(0x00, 0x8B, 0x8B); }

// Only A to Z are lowered: accented letters such as È and è stay distinct.
inline char16_t fold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

class PressFilter : public QObject {
 public:
  PressFilter(std::function<void()> handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) handler_();
    // Returning false lets the press go on to the button, so clicked still follows; the handler
    // only runs first.
    return false;
  }

 private:
  std::function<void()> handler_;
};

constexpr InstructionLine kStandardInstructions[] = {
    {"lblRigo04",
     "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il "
     "pulsante Cerca."},
    {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
    {"lblRigo06", "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."},
};

constexpr SearchPicture kClientPlantNotePictures[] = {
    {"imgCliente", "clienti"},
    {"imgImpianto", "impianti"},
    {"imgNote", "info"},
};

// Where the criteria stand: the left of the first column, a column's width and both columns'.
struct CriteriaColumns {
  int left;
  int column;
  int across;
};
// Without pictures, the first column starts at 16, the second at 16 + 801 - 392 = 425, and a
// spanning criterion is 801 wide.
constexpr CriteriaColumns kFullWidth{16, 392, 801};
// Beside pictures, the first column starts at 153 and the second at 153 + 664 - 320 = 497.
constexpr CriteriaColumns kBesidePictures{153, 320, 664};
constexpr int kRowHeight = 56;
}  // namespace

std::span<const InstructionLine> StandardSearchInstructions() { return kStandardInstructions; }
std::span<const SearchPicture> ClientPlantNotePictures() { return kClientPlantNotePictures; }

bool ContainsFoldedAZ(QStringView haystack, QStringView needle) {
  // An empty needle matches nothing.
  if (needle.isEmpty()) return false;
  // When the needle is longer than the haystack, last is negative and the loop does not run.
  const qsizetype last = haystack.size() - needle.size();
  for (qsizetype i = 0; i <= last; ++i) {
    qsizetype k = 0;
    while (k < needle.size() && fold(haystack[i + k].unicode()) == fold(needle[k].unicode())) ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

SearchWindow::SearchWindow(const SearchWindowDesign& design, QWidget* owner) : ListWindow(design.list, owner), search_(design) {
  panAvvio = MakeCentredPanel(this, QStringLiteral("panAvvio"), {833, 529});
  panAvvio->setAutoFillBackground(true);
  panAvvio->setPalette(panContainer->palette());
  MakePicture(panAvvio, QStringLiteral("imgAvvio"), {8, 6, 817, 54}, imgLogo->pixmap());

  int y = 62;
  for (const InstructionLine& l : design.instructions) {
    MakeLabel(panAvvio, QString::fromLatin1(l.name), QString::fromUtf8(l.text), {16, y, 801, 20}, Fonts::tahoma(12));
    y += 20;
  }
  const int top = y + 8;
  const CriteriaColumns& columns = design.pictures.empty() ? kFullWidth : kBesidePictures;
  // The pictures share the height of the criteria, each centred in its share.
  int rows = 0;
  // The count comes from the highest row used, so an empty row in between still takes its height.
  for (const SearchCriterion& c : design.criteria) rows = qMax(rows, c.row + 1);
  const int pictures = int(design.pictures.size());
  for (int i = 0; i < pictures; ++i) {
    // With 4 rows and 3 pictures, share is 4 * 56 / 3 = 74, side is min(96, 66) = 66, and room is
    // 153 - 24 = 129, so a picture stands at x 16 + (129 - 66) / 2 = 47.
    const int share = rows * kRowHeight / pictures;
    const int side = qMin(96, share - 8);
    const int room = columns.left - 16 - 8;
    MakePicture(panAvvio, QString::fromLatin1(design.pictures[i].name),
                {16 + (room - side) / 2, top + i * share + (share - side) / 2, side, side},
                Picture(QString::fromLatin1(design.pictures[i].picture))
                    .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  QList<QWidget*> chain;
  for (const SearchCriterion& c : design.criteria) {
    // A second-column criterion ends at the right edge of the spanning width.
    const int x = c.column == 0 ? columns.left : columns.left + columns.across - columns.column;
    const int width = c.span > 1 ? columns.across : columns.column;
    const int rowTop = top + c.row * kRowHeight;
    // The label's name is the edit's name with its first three characters replaced by "lbl", so
    // txtCognome gives lblCognome.
    MakeLabel(panAvvio, QStringLiteral("lbl") + QString::fromLatin1(c.edit).mid(3), QString::fromUtf8(c.label),
              {x, rowTop, width, 18}, Fonts::tahoma(12));
    QLineEdit* edit = MakeEdit(panAvvio, QString::fromLatin1(c.edit), {x, rowTop + 19, width, 30}, Fonts::verdana(12, true));
    AttachGlow(edit, QString::fromLatin1(c.glow), Colors::gold());
    chain << edit;
    // fields_ follows the order of the criteria, which btnCercaClick needs to match each edit with
    // its template.
    fields_.emplace_back(layout_, c.pattern);
  }
  AttachEnterChain(chain, true);
  for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

  auto* btnAnnulla = MakeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), {16, 489, 127, 32});
  auto* btnCerca = MakeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), {690, 489, 127, 32});
  lblAttendere = MakeLabel(panAvvio, "lblAttendere", QStringLiteral("Ricerca schede in corso. Attendere..."),
                           {160, 493, 520, 24}, Fonts::verdana(12), darkCyan());
  lblAttendere->setAlignment(Qt::AlignCenter);
  lblAttendere->hide();
  lblConta = MakeHiddenLabel(panAvvio, QStringLiteral("lblConta"));
  lblConta->setText(QStringLiteral("0"));

  lblTrovate = MakeLabel(panContainer, "lblTrovate", QStringLiteral("Il presente elenco contiene 0 schede."),
                         {16, 444, 600, 22}, Fonts::verdana(12), darkCyan());
  lblMemory = MakeHiddenLabel(panContainer, QStringLiteral("lblMemory"));
  panContainer->hide();

  // The filter runs on the press, ahead of the click that starts the scan.
  btnCerca->installEventFilter(new PressFilter([this] { btnCercaMouseDown(); }, btnCerca));
  connect(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

QString SearchWindow::callerMarker() const { return TrimText(lblMemory->text()); }
void SearchWindow::setCallerMarker(const QString& marker) { lblMemory->setText(marker); }

void SearchWindow::FormShow() {
  ListWindow::FormShow();
  // Focus goes to the first criterion, the start of both the tab order and the Enter chain.
  if (!search_.criteria.empty()) control(QString::fromLatin1(search_.criteria.front().edit))->setFocus();
}

void SearchWindow::FormClose() {
  ListWindow::FormClose();
  lblAttendere->hide();
}

// Painted at once: the scan that follows keeps the event loop busy.
void SearchWindow::btnCercaMouseDown() {
  lblAttendere->show();
  lblAttendere->repaint();
}

void SearchWindow::btnCercaClick() {
  struct Given {
    const RecordTemplate* field;
    QString text;
  };
  std::vector<Given> given;
  for (size_t i = 0; i < search_.criteria.size(); ++i) {
    const QString typed = FieldText(control(QString::fromLatin1(search_.criteria[i].edit)));
    // Only the blank check trims. A criterion typed as " ab" keeps its space, so it cannot match
    // "ab" at the start of a field, because field texts are trimmed.
    if (!TrimText(typed).isEmpty()) given.push_back({&fields_[i], typed});
  }
  // lblConta holds the number of criteria in use, not the number of records found.
  lblConta->setText(QString::number(given.size()));
  try {
    std::vector<ListItem> items = scan([&given](const Record& r) {
      for (const Given& g : given)
        if (!ContainsFoldedAZ(g.field->build(r), g.text)) return false;
      return true;
    });
    // Counted before items is moved into the list.
    const qsizetype found = qsizetype(items.size());
    showItems(std::move(items));
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(found));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
  } catch (const AccessError&) {
    // On an access failure the panels stay as they were, and only the message is shown.
    ShowPlain(this, QString::fromUtf8(kAccessFailureText));
  }
}
