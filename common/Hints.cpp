/*
 * Puts a hint text in a status label when the pointer enters or moves over a named control, and
 * empties the label when the pointer moves over bare background. AttachHints turns on mouse
 * tracking and installs one HintFilter on each listed control. It then hands the window, together
 * with the extra background widgets, to AttachBackground. Every filter returns false, so the
 * watched widgets still handle each event themselves.
 */
#include "common/Hints.h"

#include <QEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QWidget>

#include "common/Forms.h"

namespace {
class HintFilter : public QObject {
 public:
  HintFilter(QLabel* panel, QString hint, QObject* parent) : QObject(parent), panel_(panel), hint_(std::move(hint)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) panel_->setText(hint_);
    return false;
  }

 private:
  QLabel* panel_;
  QString hint_;
};

class BackgroundFilter : public QObject {
 public:
  BackgroundFilter(QLabel* panel, QObject* parent) : QObject(parent), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A move also reaches a background widget from a child that does not track the mouse (a
    // field, a caption); only a move over the background itself empties the panel. Only a move:
    // a window shown under a resting pointer keeps the text it opens with.
    if (e->type() != QEvent::MouseMove) return false;
    const QPointF at = static_cast<QMouseEvent*>(e)->position();
    // childAt reads the point in the watched widget's own coordinates, which is what position()
    // gives; null means no child lies under the pointer.
    if (!static_cast<QWidget*>(watched)->childAt(at.toPoint())) panel_->clear();
    return false;
  }

 private:
  QLabel* panel_;
};
}  // namespace

void AttachHints(QWidget* window, QLabel* panel, std::span<const HintDesign> hints, const QList<QWidget*>& background) {
  for (const HintDesign& h : hints) {
    // Control throws std::logic_error for a name the window lacks, so a misspelt table entry stops
    // the attaching at that row.
    QWidget* c = Control(window, QString::fromLatin1(h.control));
    c->setMouseTracking(true);
    // The filter is parented to the control and so is freed along with it.
    c->installEventFilter(new HintFilter(panel, QString::fromUtf8(h.hint), c));
  }
  QList<QWidget*> all = background;
  // The window itself always counts as background, ahead of the given widgets.
  all.prepend(window);
  AttachBackground(panel, all);
}

void AttachBackground(QLabel* panel, const QList<QWidget*>& background) {
  for (QWidget* b : background) {
    b->setMouseTracking(true);
    b->installEventFilter(new BackgroundFilter(panel, b));
  }
}

namespace {
// These hints cover the shared command button names; handing the whole table to a window that
// lacks one of them makes Control throw.
constexpr HintDesign kStandardCommandHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdElimina", "Cancella i dati della scheda corrente."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
};
}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const HintDesign> StandardCommandHints() { return kStandardCommandHints; }
