#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "reports/TfrmNumerazioneAllegati.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/TestMain.h"

// The numbering dialog of the report editors: one start number per report type in the
// configuration file, chosen by the opener's marker.
class NumberingDialog : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Opens the dialog with a marker and runs `act` on it while it is up and active.
  void run(const QString& marker, const std::function<void(QDialog*)>& act) {
    env->ui.modalHandlers = {[&](QDialog* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      act(d);
    }};
    TfrmNumerazioneAllegati::open(nullptr, marker);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmNumerazioneAllegati"});
  }
  static QLineEdit* field(QDialog* d) { return Control<QLineEdit>(d, "txtInizio"); }
  static void apply(QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnApplica"), Qt::LeftButton); }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  // The editor's numbering command opens it over the editor with its marker and caption; the
  // card on screen does not change.
  void theEditorOpensItWithItsType_data() { AddReportTypes(); }
  void theEditorOpensItWithItsType() {
    QFETCH(QString, marker);
    env->createWindows();
    QWidget* w = OpenReport(*env, marker);
    SetTextOf(Control(w, "txtNumRapporto"), "12");
    QString seenMarker, caption;
    QWidget* owner = nullptr;
    env->ui.modalHandlers = {[&](QDialog* d) {
      seenMarker = Control<QLabel>(d, "lblMemory")->text();
      caption = d->windowTitle();
      owner = d->parentWidget();
      field(d)->setText("40");
      apply(d);
    }};
    ClickCommand(w, "cmdNumerazione");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmNumerazioneAllegati"});
    QCOMPARE(seenMarker, marker);
    QCOMPARE(caption, "Impostazione inizio numerazione Allegati " + marker.mid(8));
    QCOMPARE(owner, w);
    QCOMPARE(TextOf(Control(w, "txtNumRapporto")), QString("12"));
    QCOMPARE(env->readFile("Velontra.ini"),
             QByteArray("[" + ReportFormat(marker).numberingSection.toLatin1() + "]\r\nInizio=40\r\n"));
  }

  void theDialogShowsItsTexts() {
    TfrmNumerazioneAllegati d(nullptr);
    QCOMPARE(d.windowTitle(), QString("Impostazione inizio numerazione Allegati"));
    QCOMPARE(Control<QGroupBox>(&d, "grpNumerazione")->title(), QString(" Inizia numerazione da: "));
    QCOMPARE(field(&d)->text(), QString("1"));
    QCOMPARE(Control<QPushButton>(&d, "btnAnnulla")->text(), QString("Annulla"));
    QCOMPARE(Control<QPushButton>(&d, "btnApplica")->text(), QString("Applica e chiudi"));
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QStringList lines;
    for (const char* name : {"lblInfo01", "lblInfo02", "lblInfo03", "lblInfo04", "lblAvviso01", "lblAvviso02"})
      lines << Control<QLabel>(&d, name)->text();
    QCOMPARE(lines, (QStringList{"Utilizzare la presente funzione se si vuole",
                                 "far partire la numerazione automatica dei",
                                 "Rapporti di Controllo di Efficienza Energetica", "da un numero superiore a 1.",
                                 "Attenzione: per sfruttare la numerazione automatica bisogna",
                                 "premere il pulsante Nuovo prima di compilare il documento."}));
  }

  // Each marker reads and writes its own section, and only that; a marker of no type (another
  // case) reads and writes nothing but the dialog still closes.
  void eachMarkerHasItsSection_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("after");
    const QByteArray four =
        "[Numerazione Allegati II]\r\nInizio=2\r\n[Numerazione Allegati III]\r\nInizio=3\r\n"
        "[Numerazione Allegati IV]\r\nInizio=4\r\n[Numerazione Allegati V]\r\nInizio=5\r\n";
    QTest::newRow("no file") << "AllegatoII" << QByteArray() << "1" << ""
                             << QByteArray("[Numerazione Allegati II]\r\nInizio=1\r\n");
    QTest::newRow("III") << "AllegatoIII" << four << "3" << "120"
                         << QByteArray("[Numerazione Allegati II]\r\nInizio=2\r\n[Numerazione Allegati III]\r\n"
                                       "Inizio=120\r\n[Numerazione Allegati IV]\r\nInizio=4\r\n"
                                       "[Numerazione Allegati V]\r\nInizio=5\r\n");
    QTest::newRow("IV") << "AllegatoIV" << four << "4" << "" << four;
    QTest::newRow("V") << "AllegatoV" << four << "5" << "0"
                       << QByteArray(four).replace("Inizio=5", "Inizio=0");
    QTest::newRow("blanks around the marker") << " AllegatoII " << four << "2" << "25"
                                              << QByteArray(four).replace("Inizio=2", "Inizio=25");
    QTest::newRow("other case") << "allegatoii" << four << "1" << "9" << four;
    QTest::newRow("stored empty") << "AllegatoII" << QByteArray("[Numerazione Allegati II]\r\nInizio=\r\n") << "1"
                                  << "" << QByteArray("[Numerazione Allegati II]\r\nInizio=1\r\n");
    QTest::newRow("stored as not a number") << "AllegatoII"
                                            << QByteArray("[Numerazione Allegati II]\r\nInizio=abc\r\n") << "abc"
                                            << "" << QByteArray("[Numerazione Allegati II]\r\nInizio=abc\r\n");
  }
  void eachMarkerHasItsSection() {
    QFETCH(QString, marker);
    QFETCH(QByteArray, ini);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, after);
    if (!ini.isEmpty()) env->writeFile("Velontra.ini", ini);
    bool closed = false;
    run(marker, [&](QDialog* d) {
      QCOMPARE(field(d)->text(), shown);
      if (!typed.isEmpty()) {
        field(d)->setFocus();
        field(d)->selectAll();
        QTest::keyClicks(field(d), typed);
      }
      apply(d);
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(env->readFile("Velontra.ini"), after);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Enter moves to "Applica e chiudi" without pressing it; the button stores the number.
  void enterMovesToApply() {
    run("AllegatoII", [&](QDialog* d) {
      auto* button = Control<QPushButton>(d, "btnApplica");
      QSignalSpy pressed(button, &QPushButton::clicked);
      field(d)->setFocus();
      field(d)->selectAll();
      QTest::keyClicks(field(d), "120");
      QTest::keyClick(field(d), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), button);
      QCOMPARE(pressed.count(), 0);
      QVERIFY(d->isVisible());
      QTest::keyClick(button, Qt::Key_Space);
    });
    QCOMPARE(env->readFile("Velontra.ini"), QByteArray("[Numerazione Allegati II]\r\nInizio=120\r\n"));
  }

  // "Annulla", Esc and the window manager's close store nothing, whatever was typed.
  void leavingWithoutApplyingStoresNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Annulla") << "Annulla";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window manager") << "close";
  }
  void leavingWithoutApplyingStoresNothing() {
    QFETCH(QString, how);
    const QByteArray ini = "[Numerazione Allegati II]\r\nInizio=7\r\n";
    env->writeFile("Velontra.ini", ini);
    run("AllegatoII", [&](QDialog* d) {
      field(d)->setFocus();
      field(d)->selectAll();
      QTest::keyClicks(field(d), "99");
      if (how == "Annulla")
        QTest::mouseClick(Control<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
      else if (how == "Esc")
        QTest::keyClick(field(d), Qt::Key_Escape);
      else
        d->close();
      QVERIFY(!d->isVisible());
    });
    QCOMPARE(env->readFile("Velontra.ini"), ini);
  }

  // The field's leaving rule runs before the number is stored: a pasted "1,5" is stored as 2.
  void theNumberIsStoredAsLeft() {
    run("AllegatoII", [&](QDialog* d) {
      QCOMPARE(QApplication::focusWidget(), Control(d, "btnAnnulla"));
      field(d)->setFocus();
      field(d)->setText(" 1,5 ");
      apply(d);
    });
    QCOMPARE(env->readFile("Velontra.ini"), QByteArray("[Numerazione Allegati II]\r\nInizio=2\r\n"));
  }

  // A paste refused over the number a click selected leaves it selected: the number typed next
  // is the one stored.
  void theNumberTypedAfterARefusedPasteIsStored() {
    run("AllegatoII", [&](QDialog* d) {
      ClickInto(field(d));
      QCOMPARE(field(d)->selectedText(), QString("1"));
      QVERIFY(PasteAndStay(field(d), "abc"));
      PressKeys(field(d), "3");
      apply(d);
    });
    QCOMPARE(env->readFile("Velontra.ini"), QByteArray("[Numerazione Allegati II]\r\nInizio=3\r\n"));
  }

  // A folder where the configuration file should be: reading and writing say so; the dialog
  // shows "1" and stays open after a failed write, so nothing is lost without a word.
  void anUnusableConfigurationFile() {
    QVERIFY(QDir(env->dir.path()).mkdir("Velontra.ini"));
    bool open = false;
    run("AllegatoII", [&](QDialog* d) {
      QCOMPARE(env->ui.messages.size(), 1);
      QCOMPARE(field(d)->text(), QString("1"));
      apply(d);
      open = d->isVisible();
    });
    QVERIFY(open);
    QCOMPARE(env->ui.messages.size(), 2);
    for (const ShownMessage& m : env->ui.messages) {
      QCOMPARE(m.kind, MessageKind::Error);
      QCOMPARE(m.text, kUnexpected);
    }
  }
};

VELONTRA_TEST(NumberingDialog)
#include "tst_NumberingDialog.moc"
