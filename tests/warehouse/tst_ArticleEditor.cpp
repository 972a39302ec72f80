/*
 * Checks the article editor's commands against Magazzino.pro, a file of fixed 4950-byte records in
 * which each field is a length byte followed by its text at a fixed offset. Records are built and
 * sliced with the fixture helpers. Each case gets a fresh editor from init. An archive is written
 * straight into the case's folder, and the position label is set by hand so the editor acts as if
 * that record were loaded. Results are compared as recorded messages, the position label, field
 * texts and the exact bytes of the file.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/ArchiveEditor.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"

namespace {
// The access-failure and empty-archive texts come as UTF-8 constants, turned into QString once for
// comparison with recorded messages.
const QString kAccess = QString::fromUtf8(kAccessFailureText);
const QString kEmpty = QString::fromUtf8(kEmptyArchiveText);
}  // namespace

// The article editor's card and the commands that move records between the card and
// Magazzino.pro: Save, the arrows, Duplicate and Delete.
class ArticleEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The position label holds the card's record number from 1, empty for a card not yet stored.
  QString position() { return frmMagazzino->control<QLabel>("lblPosizione")->text(); }
  QLabel* label(const char* name) { return frmMagazzino->control<QLabel>(name); }
  void click(const char* name) { QTest::mouseClick(frmMagazzino->control<QPushButton>(name), Qt::LeftButton); }
  // Types into a field and leaves it with Tab, as a user does.
  void type(const char* name, const QString& text) {
    QLineEdit* box = ArticleBox(name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // Slices record `position` (from 1) out of the current file; mid gives an empty array when the
  // file is shorter.
  QByteArray stored(int position) { return env->readFile("Magazzino.pro").mid((position - 1) * kArticleSize, kArticleSize); }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  // Changes fields and labels, then closes the editor, which brings back the start window; shown
  // again, the editor must present a blank card.
  void opensOnANewCardWithItsDesignTexts() {
    ArticleBox("txtCodice")->setText("x");
    ArticleBox("txtCosto")->setText("5,00");
    label("lblPosizione")->setText("4");
    label("lblCartella")->setText("/c");
    frmMagazzino->close();
    QVERIFY(frmAvvio->isVisible());
    ShowActive(frmMagazzino);
    QCOMPARE(frmMagazzino->windowTitle(), QString(" Velontra Pro - Magazzino Articoli"));
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtCodice"));
    for (const ArticlePlace& p : kArticlePlaces) {
      QWidget* w = frmMagazzino->control(p.control);
      // Labels are read through text(), other controls through FieldText.
      const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : FieldText(w);
      const QByteArray field(p.field);
      // Amount fields open as 0,00, rate and stock fields as 0, all others empty.
      const QString expected = field == "Costo" || field == "Valore" || field == "Prezzo" || field == "Prezzo_con_Iva"
                                   ? "0,00"
                                   : field == "PercIva" || field == "Giacenza" || field == "Sottoscorta" ? "0" : "";
      QCOMPARE(shown, expected);
    }
    // The position is empty, yet the label stays visible and bold.
    QCOMPARE(position(), QString());
    QVERIFY(label("lblPosizione")->isVisible());
    QVERIFY(label("lblPosizione")->font().bold());
  }

  // Save itself computes value = 4,00 × 10 = 40,00 and price with VAT = 100,00 × 1,22 = 122,00.
  void aTypedArticleIsStoredByteForByte() {
    type("txtCodice", "CLD-01");
    type("txtMarca", "Acme");
    type("txtModello", "X200");
    type("txtDescrizione", "Caldaia murale");
    type("txtGiacenza", "10");
    type("txtSottoscorta", "3");
    type("txtCosto", "4,00");
    type("txtPrezzo", "100,00");
    type("txtPercIva", "22");
    click("cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(position(), QString("1"));
    const QByteArray file = env->readFile("Magazzino.pro");
    QCOMPARE(file.size(), kArticleSize);
    // The literal is split after \x06 so the hex escape does not swallow the C and D that follow,
    // both hex digits.
    QCOMPARE(file.mid(0, 7), QByteArray("\x06" "CLD-01"));
    QCOMPARE(file.mid(1839, 5), QByteArray("\x04" "4,00"));
    QCOMPARE(file.mid(1855, 6), QByteArray("\x05" "40,00"));
    QCOMPARE(file.mid(2373, 7), QByteArray("\x06" "100,00"));
    QCOMPARE(file.mid(2389, 3), QByteArray("\x02" "22"));
    QCOMPARE(file.mid(2392, 7), QByteArray("\x06" "122,00"));
    QCOMPARE(file.mid(2659, 3), QByteArray("\x02" "10"));
    QCOMPARE(file.mid(2675, 2), QByteArray("\x01" "3"));
    // Comparing the whole record with the fixture's layout shows that no byte outside the fields
    // was touched.
    QCOMPARE(file, ArticleBytes(Article("CLD-01", {{"Marca", "Acme"},
                                                   {"Modello", "X200"},
                                                   {"Descrizione", "Caldaia murale"},
                                                   {"Costo", "4,00"},
                                                   {"Valore", "40,00"},
                                                   {"Prezzo", "100,00"},
                                                   {"PercIva", "22"},
                                                   {"Prezzo_con_Iva", "122,00"},
                                                   {"Giacenza", "10"},
                                                   {"Sottoscorta", "3"}})));  // every other byte zero
  }

  // Each field at its offset: every text control filled one character past its capacity with a
  // character of its own (one of them accented), so an overlap or a missing cut shows. The number
  // fields hold numbers of their full widths; Save computes the value and the price with VAT,
  // whose ",00" the cut to 15 leaves out without changing them.
  void everyFieldHasItsPlaceInTheRecord() {
    // Pairs of typed and stored text. Value and price with VAT are typed small because Save
    // overwrites them with 123456789012345 × 1 and 987654321098765 × (1 + 0/100), each cut to 15
    // bytes.
    const QList<QPair<QByteArray, QPair<QString, QByteArray>>> numbers{
        {"Giacenza", {"1", "1"}},
        {"Sottoscorta", {"999999999999999", "999999999999999"}},
        {"Costo", {"123456789012345", "123456789012345"}},
        {"Valore", {"5", "123456789012345"}},
        {"Prezzo", {"987654321098765", "987654321098765"}},
        {"PercIva", {"00", "00"}},
        {"Prezzo_con_Iva", {"1", "987654321098765"}},
    };
    ArticleValues expected;
    int k = 0;
    for (const ArticlePlace& p : kArticlePlaces) {
      QString value;
      QByteArray bytes;
      for (const auto& [field, texts] : numbers)
        if (field == p.field) value = texts.first, bytes = texts.second;
      if (value.isEmpty()) {
        // Tipologia gets byte 0xE8, which QChar(uchar) takes as a Latin-1 character above ASCII;
        // the other fields cycle through A to Z so neighbours differ.
        const char c = QByteArray(p.field) == "Tipologia" ? '\xE8' : char('A' + k++ % 26);
        // The control gets one character more than the field's capacity; the record must keep
        // exactly capacity bytes.
        value = QString(p.capacity + 1, QChar(uchar(c)));
        bytes = QByteArray(p.capacity, c);
      }
      QWidget* w = frmMagazzino->control(p.control);
      if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(value);
      else
        SetFieldText(w, value);
      expected.append({p.field, bytes});
    }
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(env->readFile("Magazzino.pro"), ArticleBytes(expected));

    // New clears the card and First reloads record 1, so each control must show the stored bytes
    // read back as Latin-1.
    click("cmdNuovo");
    click("cmdPrimo");
    QCOMPARE(position(), QString("1"));
    // 28 is the number of entries in kArticlePlaces.
    for (int i = 0; i < 28; ++i) {
      QWidget* w = frmMagazzino->control(kArticlePlaces[i].control);
      const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : FieldText(w);
      QCOMPARE(shown, QString::fromLatin1(expected[i].second));
    }
  }

  // Save on a card with a position overwrites that record; on a new card it appends and sets the
  // position to the new record.
  void saveOverwritesAtThePositionAndAppendsWithout() {
    env->writeFile("Magazzino.pro", ArticleArchive({Article("A"), Article("B")}));
    click("cmdUltimo");
    ArticleBox("txtCodice")->setText("B2");
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), QString("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(position(), QString("2"));
    QCOMPARE(stored(2), ArticleBytes(Article("B2")));
    click("cmdNuovo");
    // The spaces around C are trimmed, since record 3 must equal Article("C").
    ArticleBox("txtCodice")->setText(" C ");
    click("cmdSalva");
    click("cmdSalva");  // the second Save overwrites what the first appended
    QCOMPARE(position(), QString("3"));
    QCOMPARE(env->readFile("Magazzino.pro"), ArticleArchive({Article("A"), Article("B2"), Article("C")}));
  }

  void saveNeedsACode() {
    // A code of spaces only counts as missing, and the refused Save creates no file.
    ArticleBox("txtCodice")->setText("   ");
    click("cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(),
             QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il codice articolo."));
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtCodice"));
    QVERIFY(!env->exists("Magazzino.pro"));
  }

  // Each row writes records A1 up to the given count, sets the code to keep and the position label
  // to from, then presses one arrow; code keep means no record was loaded.
  void navigation_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // On an empty archive the arrows show the empty-archive message; Last keeps the position while
    // Next empties it.
    QTest::newRow("first, empty") << 0 << "" << "cmdPrimo" << "" << "keep" << kEmpty;
    QTest::newRow("last, empty") << 0 << "3" << "cmdUltimo" << "3" << "keep" << kEmpty;
    QTest::newRow("next, empty, empties the position") << 0 << "2" << "cmdAvanti" << "" << "keep" << kEmpty;
    // Previous on record 1 stops before the archive is read, so not even the empty message
    // appears.
    QTest::newRow("previous on 1, empty: nothing") << 0 << "1" << "cmdIndietro" << "1" << "keep" << "";
    QTest::newRow("previous, empty") << 0 << "" << "cmdIndietro" << "" << "keep" << kEmpty;
    QTest::newRow("first") << 3 << "" << "cmdPrimo" << "1" << "A1" << "";
    QTest::newRow("last") << 3 << "" << "cmdUltimo" << "3" << "A3" << "";
    // From a card with an empty position, both Next and Previous load record 1.
    QTest::newRow("next from a new card") << 3 << "" << "cmdAvanti" << "1" << "A1" << "";
    QTest::newRow("previous from a new card") << 3 << "" << "cmdIndietro" << "1" << "A1" << "";
    QTest::newRow("next") << 3 << "2" << "cmdAvanti" << "3" << "A3" << "";
    QTest::newRow("next at the end: nothing") << 3 << "3" << "cmdAvanti" << "3" << "keep" << "";
    QTest::newRow("previous") << 3 << "3" << "cmdIndietro" << "2" << "A2" << "";
    QTest::newRow("previous on 1: nothing") << 3 << "1" << "cmdIndietro" << "1" << "keep" << "";
  }
  void navigation() {
    QFETCH(int, records);
    QFETCH(QString, from);
    QFETCH(QString, command);
    QFETCH(QString, to);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QByteArray all;
    for (int i = 1; i <= records; ++i) all += ArticleBytes(Article("A" + QByteArray::number(i)));
    env->writeFile("Magazzino.pro", all);
    ArticleBox("txtCodice")->setText("keep");
    label("lblPosizione")->setText(from);
    click(command.toLatin1().constData());
    QCOMPARE(position(), to);
    QCOMPARE(ArticleBox("txtCodice")->text(), code);
    QCOMPARE(env->ui.lastText(), message);
    // Rows with no message expect an empty last text and skip the kind check.
    if (!message.isEmpty()) QCOMPARE(env->ui.lastKind(), MessageKind::Information);
  }

  // Loading shows the record alone, the folder fields included, which New and Duplicate empty.
  void theFolderFieldsTravelWithTheRecord() {
    // Record 1 carries a file, a folder and its description, which Save writes back together with
    // the edited note.
    env->writeFile("Magazzino.pro",
                   ArticleArchive({Article("A", {{"File01", "/a.pdf"}, {"Cartella", "/dati"}, {"CartellaDesc", "Foto"}})}));
    click("cmdPrimo");
    QCOMPARE(label("lblCartella")->text(), QString("/dati"));
    QCOMPARE(label("lblCartellaDesc")->text(), QString("Foto"));
    ArticleBox("txtNote")->setText("nota");
    click("cmdSalva");
    QCOMPARE(stored(1), ArticleBytes(Article("A", {{"File01", "/a.pdf"}, {"Cartella", "/dati"}, {"CartellaDesc", "Foto"},
                                                   {"Note", "nota"}})));
    // Duplicate keeps the typed fields but empties the position and the folder fields, so the next
    // Save appends record 2 without them.
    click("cmdDuplica");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(position(), QString());
    for (const char* name : {"lblFile01", "lblCartella", "lblCartellaDesc"}) QCOMPARE(label(name)->text(), QString());
    QCOMPARE(ArticleBox("txtCodice")->text(), QString("A"));
    click("cmdSalva");
    QCOMPARE(position(), QString("2"));
    QCOMPARE(stored(2), ArticleBytes(Article("A", {{"Note", "nota"}})));
  }

  void duplicateAndDeleteNeedAStoredCard_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicate") << "cmdDuplica"
                               << "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                  "stata inserita in archivio.";
    QTest::newRow("delete") << "cmdElimina"
                            << "Attenzione: la cancellazione può essere applicata soltanto ad una scheda già "
                               "registrata in archivio.";
  }
  // A card with no position refuses both commands, and no file is created.
  void duplicateAndDeleteNeedAStoredCard() {
    QFETCH(QString, command);
    QFETCH(QString, message);
    click(command.toLatin1().constData());
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QVERIFY(!env->exists("Magazzino.pro"));
  }

  void deleteWritesTheBlankCardInPlace() {
    // Record 3 carries a stock and folder fields, so the blank card must visibly replace them.
    const QByteArray c = ArticleBytes(Article("C", {{"Giacenza", "5"}, {"Cartella", "/d"}, {"Desc02", "Bolla"}}));
    env->writeFile("Magazzino.pro", ArticleArchive({Article("A"), Article("B")}) + c + ArticleBytes(Article("D")));
    // Position 2 and Next load record 3.
    label("lblPosizione")->setText("2");
    click("cmdAvanti");
    // The only scripted answer is No, so the first Delete asks and leaves record 3 as it was; the
    // second Delete goes through.
    env->ui.answers = {MessageAnswer::No};
    click("cmdElimina");
    QCOMPARE(env->ui.lastKind(), MessageKind::Question);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                         "Si vuole proprio eliminare la scheda corrente?"));
    QCOMPARE(stored(3), c);
    click("cmdElimina");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La cancellazione dei dati è stata completata con successo.\r\n\r\n"
                                                   "Sarà possibile in qualsiasi momento utilizzare questa scheda "
                                                   "vuota per inserire nuovi dati."));
    QCOMPARE(stored(3), BlankArticleBytes());
    // The blank card is written in place, and the archive keeps four records.
    QCOMPARE(env->readFile("Magazzino.pro").size(), 4 * kArticleSize);
    QCOMPARE(position(), QString("3"));
    QCOMPARE(ArticleBox("txtCodice")->text(), QString("SCHEDA VUOTA"));
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("0"));
    QCOMPARE(ArticleBox("txtCosto")->text(), QString("0,00"));
    QCOMPARE(ArticleBox("txtNote")->text(), QString("Scheda disponibile per registrare nuovi dati."));
    QCOMPARE(label("lblCartella")->text(), QString());
    QCOMPARE(label("lblDesc02")->text(), QString());
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtCodice"));
    // Deleting the blank card writes it again and says so.
    env->writeFile("Magazzino.pro", env->readFile("Magazzino.pro").replace(3 * kArticleSize - 1, 1, "x"));
    click("cmdElimina");
    QCOMPARE(stored(3), BlankArticleBytes());
    // Five messages: a question for each of the three Deletes and an information for each of the
    // two that went through.
    QCOMPARE(env->ui.messages.size(), 5);
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
  }

  // An archive that cannot be opened: every command says so with the access text and changes
  // nothing; Delete leaves the card as it was.
  void aFailingArchiveForEveryCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("positionBefore");
    QTest::addColumn<QString>("positionAfter");
    QTest::newRow("save") << "cmdSalva" << "" << "";
    QTest::newRow("save stored") << "cmdSalva" << "2" << "2";
    QTest::newRow("first") << "cmdPrimo" << "2" << "2";
    QTest::newRow("last") << "cmdUltimo" << "2" << "2";
    QTest::newRow("next") << "cmdAvanti" << "2" << "2";
    QTest::newRow("previous") << "cmdIndietro" << "2" << "2";
    // Duplicate is the only row whose position ends empty despite the failure.
    QTest::newRow("duplicate") << "cmdDuplica" << "2" << "";
    QTest::newRow("delete") << "cmdElimina" << "2" << "2";
  }
  void aFailingArchiveForEveryCommand() {
    QFETCH(QString, command);
    QFETCH(QString, positionBefore);
    QFETCH(QString, positionAfter);
    QDir(env->dir.path()).mkdir("Magazzino.pro");  // no command can open it, as root too
    ArticleBox("txtCodice")->setText("CLD-01");
    ArticleBox("txtCosto")->setText("4,00");
    label("lblPosizione")->setText(positionBefore);
    // Yes lets Delete's question pass, so that command reaches the archive too.
    env->ui.answers = {MessageAnswer::Yes};
    click(command.toLatin1().constData());
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(position(), positionAfter);
    // The card keeps what was set before the command, for every row.
    QCOMPARE(ArticleBox("txtCodice")->text(), QString("CLD-01"));
    QCOMPARE(ArticleBox("txtCosto")->text(), QString("4,00"));
  }
};

VELONTRA_TEST(ArticleEditor)
#include "tst_ArticleEditor.moc"
