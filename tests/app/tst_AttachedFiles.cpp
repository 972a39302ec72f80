#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/TfrmAllegaCartella.h"
#include "common/Controls.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// Path and description labels of the three slots, in the same order as kBoxes, so values() and
// boxValues() can be compared index by index.
const QStringList kLabels{"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
const QStringList kBoxes{"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"};
// Global names of the six editors; index k here is also the index of that editor's entry in
// gEditors.
const QStringList kEditors{"frmAnagrafica", "frmMagazzino", "frmTipo1", "frmTipo2", "frmTipo3", "frmTipo4"};
// The only filter that the Sfoglia buttons are expected to pass to the open-file dialog.
const QString kFilter = "Tutti i file (*.*)";
// Warning expected for a path over 250 characters: the 251-character row gets it, and the
// 250-character browse row does not.
const QString kTooLong = QString::fromUtf8(
    "Attenzione: il percorso del file scelto supera i 250 caratteri e non può essere memorizzato nella "
    "scheda.\r\n\r\nIl file non è stato allegato: spostarlo in una cartella dal percorso più breve e riprovare.");
// Warning expected for a path the record cannot store: a letter outside the code page, a character
// beyond the basic plane, or a trailing blank.
const QString kUnstorable = QString::fromUtf8(
    "Attenzione: il percorso del file scelto contiene caratteri che non possono essere memorizzati nella "
    "scheda.\r\n\r\nIl file non è stato allegato: rinominare il file o la cartella e riprovare.");

// An editor as the dialog sees it: a persistent window with the six hidden attachment labels.
class AttachingEditor : public Form {
 public:
  explicit AttachingEditor(const QString& name) : Form(name) {
    // Each label is created hidden, so the dialog can read and write it while nothing shows on
    // screen.
    for (const QString& label : kLabels) MakeHiddenLabel(this, label);
  }
  QStringList values() const {
    QStringList v;
    for (const QString& label : kLabels) v << control<QLabel>(label)->text();
    return v;
  }
  void setValues(const QStringList& v) {
    // v[k] is indexed without a check, so v must hold at least six strings.
    for (int k = 0; k < kLabels.size(); ++k) control<QLabel>(kLabels[k])->setText(v[k]);
  }
};

// Each entry is set by its editor's factory in init and reset to null by its deleter, so a null
// entry means that window does not exist.
std::vector<AttachingEditor*> gEditors(6, nullptr);

QStringList boxValues(QDialog* d) {
  QStringList v;
  // The six boxes of the dialog, read in kBoxes order to match an editor's values().
  for (const QString& box : kBoxes) v << Control<QLineEdit>(d, box)->text();
  return v;
}
QPushButton* button(QDialog* d, const QString& name) { return Control<QPushButton>(d, name); }
void click(QDialog* d, const QString& name) { QTest::mouseClick(button(d, name), Qt::LeftButton); }
}  // namespace

class AttachedFiles : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The card seeded into frmAnagrafica before every test: slot 1 is filled, slot 2 is empty and
  // slot 3 is filled. Comparing against it proves that nothing was written.
  const QStringList stored{"/dati/Contratto 2025.pdf", "Contratto", "", "", "/dati/foto.jpg", "Foto caldaia"};

  AttachingEditor* editor(const QString& globalName) {
    // The static_cast holds because init registers only AttachingEditor windows under these names.
    return static_cast<AttachingEditor*>(WindowSet::find(globalName));
  }
  AttachingEditor* clients() { return editor("frmAnagrafica"); }

  // Opens the dialog from an editor with its marker and runs the handler while it is up.
  void exchange(AttachingEditor* from, const QString& marker, std::function<void(QDialog*)> handler) {
    // The handler must be queued before open, because the dialog is modal and is driven while open
    // has not yet returned. The QCOMPARE then requires that exactly one modal, the attachment
    // dialog, appeared.
    env->ui.modalHandlers << std::move(handler);
    AttachmentExchange::open(from, marker);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmAllegaCartella"});
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    std::vector<WindowSlot> table;
    for (int k = 0; k < kEditors.size(); ++k) {
      const QString name = kEditors[k];
      // The lambdas capture k by value, so each factory and deleter touches only its own gEditors
      // entry.
      table.push_back({name, [name, k]() -> QWidget* { return gEditors[k] = new AttachingEditor(name); },
                       [k] {
                         delete gEditors[k];
                         gEditors[k] = nullptr;
                       }});
    }
    WindowSet::createAll(table);
    // This runs after createAll, because clients() finds the window by its name.
    clients()->setValues(stored);
  }
  void cleanup() {
    // The windows are destroyed while the environment still exists, the reverse of the order in
    // init.
    WindowSet::destroyAll();
    env.reset();
  }

  void opensWithTheEditorsValues() {
    // Blanks and a tab around the values show that the pre-fill trims them; the two-blank
    // description becomes empty.
    clients()->setValues({"  /dati/a.pdf ", " Documento\t", "", "", "", "  "});
    exchange(clients(), "anagrafica", [](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString(" Allega file"));
      QCOMPARE(d->size(), QSize(634, 534));
      QCOMPARE(Control<QLabel>(d, "lblMemory")->text(), QString("anagrafica"));
      // lblMemory holds the marker text but must stay hidden.
      QVERIFY(!Control<QLabel>(d, "lblMemory")->isVisible());
      QCOMPARE(boxValues(d), QStringList({"/dati/a.pdf", "Documento", "", "", "", ""}));
      // "Apri" follows the pre-fill too.
      QVERIFY(button(d, "btnApri01")->isEnabled());
      QVERIFY(!button(d, "btnApri02")->isEnabled());
      QVERIFY(!button(d, "btnApri03")->isEnabled());
      // The path box is read-only, so a path changes only through Sfoglia or the clear image.
      QVERIFY(Control<QLineEdit>(d, "txtFile01")->isReadOnly());
    });
  }

  void emptyCardOpensEmpty() {
    clients()->setValues({"", "", "", "", "", ""});
    exchange(clients(), "anagrafica", [](QDialog* d) {
      QCOMPARE(boxValues(d), QStringList({"", "", "", "", "", ""}));
      for (const char* apri : {"btnApri01", "btnApri02", "btnApri03"}) QVERIFY(!button(d, apri)->isEnabled());
    });
  }

  void browse_data() {
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("apri");
    // Columns: the slot suffix, the answer the fake file dialog gives, the path expected in the
    // box, and whether Apri is enabled. An empty answer stands for a cancelled file dialog.
    QTest::newRow("chosen into an empty slot") << "02" << "/home/utente/Documenti/LEGGIMI" << "/home/utente/Documenti/LEGGIMI"
                                               << true;
    QTest::newRow("chosen over a path") << "01" << QString::fromUtf8("/dati/Fattura n° 3 €.pdf")
                                        << QString::fromUtf8("/dati/Fattura n° 3 €.pdf") << true;
    // A cancelled file dialog keeps the old path, so Apri stays enabled.
    QTest::newRow("cancelled over a path") << "01" << "" << "/dati/Contratto 2025.pdf" << true;
    QTest::newRow("cancelled on an empty slot") << "02" << "" << "" << false;
    // A slash plus 249 letters makes 250 characters, the longest path accepted.
    QTest::newRow("250 characters") << "02" << "/" + QString(249, 'a') << "/" + QString(249, 'a') << true;
  }
  void browse() {
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    QFETCH(QString, path);
    QFETCH(bool, apri);
    // One answer is queued for the single Sfoglia click.
    env->ui.openFileAnswers << answer;
    exchange(clients(), "anagrafica", [&](QDialog* d) {
      click(d, "btnSfoglia" + slot);
      QCOMPARE(Control<QLineEdit>(d, "txtFile" + slot)->text(), path);
      QCOMPARE(button(d, "btnApri" + slot)->isEnabled(), apri);
    });
    // The filter list is read after the dialog closes and must hold exactly one entry.
    QCOMPARE(env->ui.openFileFilters, QStringList{kFilter});
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A path the record could not hold whole is refused: the slot keeps what it had.
  void browseRefusesPathsTheCardCannotHold_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // A slash plus 250 letters makes 251 characters, one over the limit.
    QTest::newRow("251 characters") << "/" + QString(250, 'a') << kTooLong;
    QTest::newRow("outside the code page") << QString::fromUtf8("/dati/Preventivo Dvořák.pdf") << kUnstorable;
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("/dati/foto \U0001F600.jpg") << kUnstorable;
    QTest::newRow("trailing blank") << "/dati/nota " << kUnstorable;
  }
  void browseRefusesPathsTheCardCannotHold() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    // Two answers are queued, one per Sfoglia click: slot 1 keeps its stored path and slot 2 stays
    // empty with Apri disabled.
    env->ui.openFileAnswers << answer << answer;
    exchange(clients(), "anagrafica", [&](QDialog* d) {
      click(d, "btnSfoglia01");
      QCOMPARE(Control<QLineEdit>(d, "txtFile01")->text(), QString("/dati/Contratto 2025.pdf"));
      click(d, "btnSfoglia02");
      QCOMPARE(Control<QLineEdit>(d, "txtFile02")->text(), QString());
      QVERIFY(!button(d, "btnApri02")->isEnabled());
      click(d, "btnApplica");
    });
    // Both clicks warn and both warnings come from the same row, so checking the first one is
    // enough. The editor still equals stored after Applica, because the refused paths never
    // reached the boxes.
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(env->ui.messages[0].text, message);
    QCOMPARE(clients()->values(), stored);
  }

  void clearKeepsTheDescription() {
    exchange(clients(), "anagrafica", [](QDialog* d) {
      // The clear control is a label that takes mouse clicks, and it empties only the path.
      QTest::mouseClick(Control<QLabel>(d, "imgCancella03"), Qt::LeftButton);
      QCOMPARE(Control<QLineEdit>(d, "txtFile03")->text(), QString());
      QCOMPARE(Control<QLineEdit>(d, "txtDesc03")->text(), QString("Foto caldaia"));
      QVERIFY(!button(d, "btnApri03")->isEnabled());
      QVERIFY(button(d, "btnApri01")->isEnabled());
      click(d, "btnApplica");
    });
    // Slot 3 loses its path in the editor while its description stays.
    QCOMPARE(clients()->values(), QStringList({"/dati/Contratto 2025.pdf", "Contratto", "", "", "", "Foto caldaia"}));
  }

  // The trimmed path, quoted: it may hold blanks. A missing file is the desktop's business.
  void openHandsTheFileToTheDesktop() {
    exchange(clients(), "anagrafica", [](QDialog* d) {
      // The padded text is set without keys; Apri trims it and wraps it in double quotes.
      Control<QLineEdit>(d, "txtFile03")->setText("  /dati/foto.jpg ");
      click(d, "btnApri01");
      click(d, "btnApri03");
      // Opening files leaves the dialog up.
      QVERIFY(d->isVisible());
    });
    // Each click records one quoted shell command and one unquoted file URL, in click order; slot
    // 3 uses the trimmed path.
    QCOMPARE(env->ui.shellCommands, QStringList({"\"/dati/Contratto 2025.pdf\"", "\"/dati/foto.jpg\""}));
    QCOMPARE(env->ui.opened, QList<QUrl>({QUrl::fromLocalFile("/dati/Contratto 2025.pdf"),
                                          QUrl::fromLocalFile("/dati/foto.jpg")}));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Each marker writes into the window it names, in every one of the six labels, trimmed.
  void applyWritesIntoTheMarkersWindow_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("target");
    QTest::newRow("anagrafica") << "anagrafica" << "frmAnagrafica";
    QTest::newRow("magazzino") << "magazzino" << "frmMagazzino";
    QTest::newRow("tipo1") << "tipo1" << "frmTipo1";
    QTest::newRow("tipo2") << "tipo2" << "frmTipo2";
    QTest::newRow("tipo3") << "tipo3" << "frmTipo3";
    // Blanks around the marker are trimmed before it is matched.
    QTest::newRow("tipo4, blanks around the marker") << " tipo4 " << "frmTipo4";
  }
  void applyWritesIntoTheMarkersWindow() {
    QFETCH(QString, marker);
    QFETCH(QString, target);
    // The target is seeded so that the writes are visible; frmAnagrafica already holds stored from
    // init.
    editor(target)->setValues(stored);
    env->ui.openFileAnswers << "/nuovi/scheda tecnica.pdf";
    bool open = true;
    exchange(editor(target), marker, [&](QDialog* d) {
      click(d, "btnSfoglia02");
      // The description is typed with blanks and must arrive in the editor trimmed, as "Scheda
      // tecnica".
      QTest::keyClicks(Control<QLineEdit>(d, "txtDesc02"), "  Scheda tecnica  ");
      // Clearing the slot 1 path keeps its description "Contratto".
      QTest::mouseClick(Control<QLabel>(d, "imgCancella01"), Qt::LeftButton);
      // Clearing the slot 3 description keeps its path.
      Control<QLineEdit>(d, "txtDesc03")->clear();
      click(d, "btnApplica");
      // The flag starts true, so a handler that never ran also fails the check that the dialog
      // closed.
      open = d->isVisible();
    });
    QVERIFY(!open);
    QCOMPARE(editor(target)->values(),
             QStringList({"", "Contratto", "/nuovi/scheda tecnica.pdf", "Scheda tecnica", "/dati/foto.jpg", ""}));
    // Every other editor must be unchanged: frmAnagrafica keeps stored and the rest stay empty as
    // they were created. When the target is frmAnagrafica, the loop skips it.
    for (const QString& other : kEditors)
      if (other != target)
        QCOMPARE(editor(other)->values(),
                 other == "frmAnagrafica" ? stored : QStringList({"", "", "", "", "", ""}));
  }

  // A marker the dialog does not know writes nothing anywhere, and only "Annulla" closes it.
  void unknownMarkerWritesNothing_data() {
    QTest::addColumn<QString>("marker");
    // Matching is case-sensitive, so a capitalised marker counts as unknown.
    QTest::newRow("case differs") << "Anagrafica";
    QTest::newRow("a menu's choice") << "Tipo1";
    QTest::newRow("empty") << "";
  }
  void unknownMarkerWritesNothing() {
    QFETCH(QString, marker);
    // Both flags start at the opposite of the expected result, so a handler that never ran fails
    // the checks.
    bool openAfterApply = false, openAfterCancel = true;
    exchange(clients(), marker, [&](QDialog* d) {
      QTest::keyClicks(Control<QLineEdit>(d, "txtDesc01"), " modificata");
      click(d, "btnApplica");
      openAfterApply = d->isVisible();
      click(d, "btnAnnulla");
      openAfterCancel = d->isVisible();
    });
    // With an unknown marker, Applica neither closes the dialog nor warns, and the typed
    // description is never written back.
    QVERIFY(openAfterApply);
    QVERIFY(!openAfterCancel);
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(clients()->values(), stored);
  }

  void cancelWritesNothing_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("Annulla") << false;
    // In the title-bar row the handler presses no button; the check that follows still requires
    // the stored values untouched.
    QTest::newRow("title bar") << true;
  }
  void cancelWritesNothing() {
    QFETCH(bool, byTitleBar);
    env->ui.openFileAnswers << "/altro.pdf";
    exchange(clients(), "anagrafica", [&](QDialog* d) {
      click(d, "btnSfoglia01");
      QTest::mouseClick(Control<QLabel>(d, "imgCancella03"), Qt::LeftButton);
      QTest::keyClicks(Control<QLineEdit>(d, "txtDesc02"), "nuova");
      if (!byTitleBar) click(d, "btnAnnulla");
    });
    QCOMPARE(clients()->values(), stored);
  }

  void layout() {
    exchange(clients(), "anagrafica", [](QDialog* d) {
      QCOMPARE(Control<QLabel>(d, "lblRigo01")->text(),
               QString("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."));
      QCOMPARE(Control<QLabel>(d, "lblRigo02")->text(),
               QString("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
      QCOMPARE(Control<QLabel>(d, "lblRigo03")->text(),
               QString::fromUtf8("Per aprire un file è sufficiente premere il pulsante Apri."));
      QCOMPARE(Control<QLabel>(d, "lblPercorso02")->text(), QString::fromUtf8("Percorso 2° file allegato:"));
      QCOMPARE(Control<QLabel>(d, "lblDescrizione03")->text(), QString::fromUtf8("Descrizione 3° file allegato:"));
      // Fixed widths: the path box is narrower than the description box, leaving room for its
      // buttons.
      QCOMPARE(Control<QLineEdit>(d, "txtFile01")->width(), 338);
      QCOMPARE(Control<QLineEdit>(d, "txtDesc01")->width(), 552);
      QCOMPARE(button(d, "btnSfoglia01")->text(), QString("Sfoglia..."));
      QCOMPARE(button(d, "btnApri01")->text(), QString("Apri"));
      QCOMPARE(button(d, "btnApplica")->text(), QString("Applica e chiudi"));
      QCOMPARE(button(d, "btnAnnulla")->text(), QString("Annulla"));
      // The clear images take no keyboard focus and show a pointing-hand cursor.
      QCOMPARE(Control<QLabel>(d, "imgCancella01")->focusPolicy(), Qt::NoFocus);
      QCOMPARE(Control<QLabel>(d, "imgCancella01")->cursor().shape(), Qt::PointingHandCursor);
    });
  }
};

// Registers the class with the shared test main.
VELONTRA_TEST(AttachedFiles)
#include "tst_AttachedFiles.moc"
