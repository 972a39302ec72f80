/*
 * Qt Test cases for the three dialogs that a document editor opens from its tool commands: start
 * numbering, plant data and logo. Each test function gets a fresh TestEnv from init(), with its
 * windows already created, and cleanup() discards it. A test opens an editor and hands a command
 * to RunTool with a callback that works the modal dialog while it is shown. Afterwards the test
 * checks Velontra.ini, Logo.bmp, the editor's controls or the last message shown. The data-driven
 * tests pair each _data function with QFETCH in the test of the same name.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/FileFaults.h"
#include "documents/DocumentLogo.h"
#include "documents/TfrmLogo.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestMain.h"

// The dialogs every document editor opens: the start number, the plant summary and the logo.
class DocumentDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Presses the dialog's push button found by object name, as a real left click, so the button's
  // clicked handler runs.
  static void click(QDialog* d, const char* button) { QTest::mouseClick(Control<QPushButton>(d, button), Qt::LeftButton); }

  // The bits a pixel and the size of a BMP file.
  static std::tuple<int, int, int> bmpHeader(const QByteArray& file) {
    // Reads an unsigned little-endian value of the given length from the byte array, highest byte
    // first. For example, the bytes 29 01 00 00 (hex) at offset 18 give 0, 0, 1, then 1*256+0x29 =
    // 297.
    const auto word = [&](int at, int bytes) {
      int v = 0;
      for (int i = bytes - 1; i >= 0; --i) v = v * 256 + quint8(file[at + i]);
      return v;
    };
    // In the standard BMP layout, offsets 18 and 22 hold the width and height (4 bytes each) and
    // offset 28 holds the bits per pixel (2 bytes). The tuple is therefore width, height, bits.
    return {word(18, 4), word(22, 4), word(28, 2)};
  }

 private slots:
  // Windows must exist before OpenDocumentEditor or OpenQuotes can find an editor.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  // Dropping the environment gives each test its own files and its own record of modals and
  // messages.
  void cleanup() { env.reset(); }

  // Each tool command opens its window over the editor, freed afterwards; none changes the card.
  void eachToolOpensItsWindow_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // Three kinds times seven tools gives 21 rows, each named by the kind's marker and the
    // command.
    for (const DocumentKind* kind : {&kQuoteKind, &kReceiptKind, &kInvoiceKind}) {
      const DocumentToolTexts& t = *kind->tools;
      // Only the search, pending, print and export windows differ per kind. The numbering, plant
      // and logo dialogs are shared.
      const std::pair<const char*, const char*> tools[] = {
          {"cmdTrova", t.searchWindow},          {"cmdSospese", t.pendingWindow},
          {"cmdStampa", t.printWindow},          {"cmdEsporta", t.exportWindow},
          {"cmdNumerazione", "frmNumerazione"}, {"cmdDatiImpianto", "frmDatiImpianto"},
          {"btnLogo", "frmLogo"}};
      for (const auto& [command, window] : tools)
        QTest::addRow("%s %s", kind->marker, command) << kind << QString(command) << QString(window);
    }
  }
  void eachToolOpensItsWindow() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QWidget* w = OpenDocumentEditor(WindowSet::find(kind->objectName), "2014");
    // A note typed first would be lost if a tool reset the card, which the last check would catch.
    SetTextOf(Control(w, "txtNote"), "nota");
    QWidget* owner = nullptr;
    QPointer<QDialog> shown;
    // The dialog's parent and a guarded pointer are taken inside the callback, because the dialog
    // is gone once RunTool returns.
    RunTool(*env, w, command, [&](QDialog* d) {
      owner = d->parentWidget();
      shown = d;
    });
    // Exactly one modal is recorded, so the command opened its own window and nothing else.
    QCOMPARE(env->ui.modalsShown, QStringList{window});
    QCOMPARE(owner, w);
    // QPointer turns null when the QObject is deleted, which proves the dialog was freed rather
    // than just hidden.
    QVERIFY(shown.isNull());
    QCOMPARE(TextOf(Control(w, "txtNote")), QString("nota"));
  }

  // The stored start and year flag shown; Applica writes both keys, other sections kept; the
  // caption and section are the kind's.
  void numberingShowsAndWritesTheKindsSection_data() { AddBuiltKinds(); }
  void numberingShowsAndWritesTheKindsSection() {
    QFETCH(const DocumentKind*, kind);
    const QByteArray section = QByteArray("[") + kind->numberingSection + "]";
    // An unrelated section comes first and lines end in CRLF. The rewrite must keep both, and it
    // changes only the two keys of the kind's section.
    env->writeFile("Velontra.ini", "[Altro]\r\nChiave=1\r\n" + section + "\r\nInizio=150\r\nIndicazione Anno "
                                   "Solare=S\xEC\r\n");
    QWidget* w = OpenDocumentEditor(WindowSet::find(kind->objectName), "2014");
    QString shown, caption;
    bool ticked = false, focused = false;
    RunTool(*env, w, "cmdNumerazione", [&](QDialog* d) {
      shown = Control<QLineEdit>(d, "txtInizio")->text();
      ticked = Control<QCheckBox>(d, "chkTipo")->isChecked();
      caption = d->windowTitle();
      // Focus is taken before typing: the start field must hold it as soon as the dialog opens.
      focused = QApplication::focusWidget() == Control(d, "txtInizio");
      Control<QLineEdit>(d, "txtInizio")->selectAll();
      // After select-all, typing "007" replaces the shown 150. The file then expects Inizio=7, so
      // the start is written as a number without leading zeros.
      QTest::keyClicks(Control(d, "txtInizio"), "007");
      Control<QCheckBox>(d, "chkTipo")->setChecked(false);
      click(d, "btnApplica");
    });
    QCOMPARE(shown, QString("150"));
    QVERIFY(ticked);
    QVERIFY(focused);
    QCOMPARE(caption, QString::fromUtf8(kind->numberingCaption));
    // Unticking the box writes "No" for the year key, and the [Altro] section survives unchanged.
    QCOMPARE(env->readFile("Velontra.ini"), "[Altro]\r\nChiave=1\r\n" + section +
                                                "\r\nInizio=7\r\nIndicazione Anno Solare=No\r\n");
  }

  // The dialog opens on the start number: a click into it selects the number, so the figure
  // typed is the one written.
  void numberingClickReplacesTheStart() {
    env->writeFile("Velontra.ini", "[Numerazione Preventivi]\r\nInizio=1\r\n");
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "cmdNumerazione", [&](QDialog* d) {
      auto* start = Control<QLineEdit>(d, "txtInizio");
      QCOMPARE(QApplication::focusWidget(), start);
      // The click must select the existing "1", so typing yields 3 rather than 13 or 31.
      ClickAndType(start, "3");
      click(d, "btnApplica");
    });
    // On failure the file's contents are printed alongside the message.
    QVERIFY2(env->readFile("Velontra.ini").contains("\r\nInizio=3\r\n"), env->readFile("Velontra.ini").constData());
  }

  // Annulla leaves the file byte for byte; a file that cannot be written gives the error and
  // keeps the dialog open.
  void numberingAnnullaAndAFailedWrite() {
    const QByteArray ini = "[Numerazione Preventivi]\r\nInizio=5\r\n";
    env->writeFile("Velontra.ini", ini);
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "cmdNumerazione", [&](QDialog* d) {
      // The field is edited before Annulla, so an unchanged file shows that cancelling discards
      // edits.
      Control<QLineEdit>(d, "txtInizio")->setText("9");
      click(d, "btnAnnulla");
    });
    QCOMPARE(env->readFile("Velontra.ini"), ini);
    bool open = false;
    RunTool(*env, w, "cmdNumerazione", [&](QDialog* d) {
      // The fault is injected after the dialog has opened and read the file, so only the write
      // made by Applica fails.
      FileFaults::fail("Velontra.ini", FileOp::Write);
      click(d, "btnApplica");
      // Visibility is read inside the callback, right after Applica, because a successful apply
      // would have closed the dialog.
      open = d->isVisible();
    });
    QVERIFY(open);
    QCOMPARE(env->readFile("Velontra.ini"), ini);
    // After the failed write the file still equals the original and the generic unexpected-error
    // text was the last shown.
    QCOMPARE(env->ui.lastText(), kUnexpected);
  }

  // The plant dialog shows the editor's values, cuts to the record's widths and writes the
  // trimmed values into the editor its marker names.
  void plantDataReachesTheEditor() {
    QWidget* w = OpenQuotes();
    // Surrounding spaces show that values are trimmed when the dialog is filled from the editor.
    Control<QLabel>(w, "memCatasto")->setText("  CAT-1 ");
    int items = 0, current = 0;
    QString catasto;
    RunTool(*env, w, "cmdDatiImpianto", [&](QDialog* d) {
      catasto = Control<QLineEdit>(d, "txtCatasto")->text();
      auto* type = Control<QComboBox>(d, "txtImpianto");
      items = type->count();
      current = type->currentIndex();
      type->setEditText("  Pompa  ");
      auto* power = Control<QLineEdit>(d, "txtPotenzaMax");
      power->setFocus();
      // Twenty-one digits are typed but only twenty reach the editor, the field's width.
      QTest::keyClicks(power, "123456789012345678901");
      click(d, "btnApplica");
    });
    QCOMPARE(catasto, QString("CAT-1"));
    QCOMPARE(items, 7);
    // The type list has seven entries and none is selected, since the editor held no plant type.
    QCOMPARE(current, -1);
    QCOMPARE(Control<QLabel>(w, "memImpianto")->text(), QString("Pompa"));
    QCOMPARE(Control<QLabel>(w, "memPotenzaMax")->text(), QString("12345678901234567890"));
    QCOMPARE(Control<QLabel>(w, "memCatasto")->text(), QString("CAT-1"));
  }

  // A marker of no editor (case differs) and Annulla write nothing.
  void plantDataWritesNothingOtherwise_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("button");
    // lblMemory carries the marker of the editor to write into. "Preventivi" differs from
    // "preventivi" only in case, and the marker match must not ignore case.
    QTest::newRow("other case") << "Preventivi" << "btnApplica";
    QTest::newRow("annulla") << "preventivi" << "btnAnnulla";
  }
  void plantDataWritesNothingOtherwise() {
    QFETCH(QString, marker);
    QFETCH(QString, button);
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "cmdDatiImpianto", [&](QDialog* d) {
      Control<QLabel>(d, "lblMemory")->setText(marker);
      Control<QLineEdit>(d, "txtModello")->setText("X1");
      click(d, button.toLatin1().constData());
    });
    // In both rows the model typed in the dialog never reaches the editor.
    QCOMPARE(Control<QLabel>(w, "memModello")->text(), QString());
  }

  // Applica with no file stores the default picture as a 24-bit BMP of 297 x 184; the eraser
  // stores 2 x 2 white.
  void logoApplyStoresTheShownPicture_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // An empty action leaves the default picture in place.
    QTest::newRow("default") << "" << 297 << 184;
    QTest::newRow("eraser") << "btnCancLogo" << 2 << 2;
  }
  void logoApplyStoresTheShownPicture() {
    QFETCH(QString, action);
    QFETCH(int, width);
    QFETCH(int, height);
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "btnLogo", [&](QDialog* d) {
      // The eraser handler is called directly on the TfrmLogo rather than through a click.
      if (!action.isEmpty()) static_cast<TfrmLogo*>(d)->btnCancLogoClick();
      click(d, "btnApplica");
    });
    QCOMPARE(bmpHeader(env->readFile("Logo.bmp")), std::make_tuple(width, height, 24));
    const QImage stored(env->path("Logo.bmp"));
    // A 2 x 2 logo is checked at one pixel. Otherwise the default picture is converted to the
    // stored format so that only pixels are compared.
    if (width == 2) QCOMPARE(stored.pixelColor(1, 1), QColor(Qt::white));
    else QCOMPARE(stored, DefaultLogo().convertToFormat(stored.format()));
  }

  // A JPEG is stored at its own size; Annulla after loading one changes nothing.
  void logoTakesAJpegAtItsSize() {
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(env->path("foto.jpg"), "JPG"));
    // Two answers, one for each Sfoglia press across the two dialog runs.
    env->ui.openFileAnswers = {env->path("foto.jpg"), env->path("foto.jpg")};
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "btnLogo", [&](QDialog* d) {
      click(d, "btnSfoglia");
      click(d, "btnAnnulla");
    });
    // Loading a JPEG and then pressing Annulla creates no Logo.bmp.
    QVERIFY(!env->exists("Logo.bmp"));
    RunTool(*env, w, "btnLogo", [&](QDialog* d) {
      click(d, "btnSfoglia");
      click(d, "btnApplica");
    });
    QCOMPARE(bmpHeader(env->readFile("Logo.bmp")), std::make_tuple(640, 480, 24));
    // The first file dialog offered JPEG before Bitmap.
    QCOMPARE(env->ui.openFileFilters.value(0), QString("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
  }

  // A file that is no picture, a picture too large and a logo that cannot be written each warn
  // and keep both the picture shown and the file.
  void logoRefusalsKeepPictureAndFile_data() {
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("warning");
    QTest::newRow("text named jpg") << "text" << QString::fromUtf8("Attenzione: non è stato possibile caricare "
                                                                   "l'immagine selezionata.");
    QTest::newRow("too wide") << "wide"
                              << "Attenzione: l'immagine selezionata supera le dimensioni massime di 4096x4096 pixel.";
    QTest::newRow("unwritable") << "save" << QString::fromUtf8("Attenzione: non è stato possibile salvare il logo "
                                                               "della Ditta.");
  }
  void logoRefusalsKeepPictureAndFile() {
    QFETCH(QString, case_);
    QFETCH(QString, warning);
    // An existing 30 x 20 logo must stay both in the dialog and on disk in every row.
    QImage old(30, 20, QImage::Format_RGB32);
    old.fill(Qt::blue);
    QVERIFY(old.save(env->path("Logo.bmp"), "BMP"));
    const QByteArray before = env->readFile("Logo.bmp");
    env->writeFile("x.jpg", "not a picture");
    // 5000 pixels wide exceeds the 4096 limit named in the warning.
    QImage wide(5000, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(env->path("wide.png"), "PNG"));
    // The wide row browses to the PNG and the others to the text file. The save row never opens
    // the file dialog.
    env->ui.openFileAnswers = {env->path(case_ == "wide" ? "wide.png" : "x.jpg")};
    QWidget* w = OpenQuotes();
    QSize shown;
    bool open = false;
    RunTool(*env, w, "btnLogo", [&](QDialog* d) {
      auto* logo = static_cast<TfrmLogo*>(d);
      if (case_ == "save") {
        // With the write failing, Applica must warn and leave the old file byte for byte.
        FileFaults::fail("Logo.bmp", FileOp::Write);
        click(d, "btnApplica");
      } else {
        click(d, "btnSfoglia");
      }
      // The shown picture is still the old logo's size after the refusal.
      shown = logo->picture().size();
      open = d->isVisible();
    });
    QCOMPARE(env->ui.lastText(), warning);
    QCOMPARE(shown, QSize(30, 20));
    QVERIFY(open);
    QCOMPARE(env->readFile("Logo.bmp"), before);
  }
};

VELONTRA_TEST(DocumentDialogs)
#include "tst_DocumentDialogs.moc"
