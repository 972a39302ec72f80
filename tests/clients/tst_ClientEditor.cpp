/*
 * Drives the client editor frmAnagrafica against its archive Clienti.pro, with a fresh environment
 * for each case. The archive is a run of fixed records of kSize bytes. Each text field is a length
 * byte followed by its capacity of Latin-1 characters, and each flag is stored as the text Sì or
 * No. The namespace builds records straight from these offsets, so expectations do not rest on the
 * program's own tables. The class helpers fill controls, click commands and read back the record
 * at the 1-based position that lblPosizione shows. Cases cover saving, loading, navigation,
 * duplicate, delete, damaged or failing files, and hover hints.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/ArchiveEditor.h"
#include "clients/ClientRecord.h"
#include "clients/TfrmAnagrafica.h"
#include "common/FieldTable.h"
#include "common/FileFaults.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The last field, lblDesc03, has its length byte at 2684 and 250 characters after it: 2684 + 1 +
// 250 = 2935.
constexpr int kSize = 2935;

// A client record built byte by byte from the file format, independent of the program's tables.
QByteArray clientBytes(const QList<QPair<int, QByteArray>>& fields) {
  // Zero fill gives every field left unset a length of 0 and empty content.
  QByteArray r(kSize, '\0');
  for (const auto& [offset, text] : fields) {
    // Each field is a length byte at offset, with the text right after it. The caller keeps each
    // text within its capacity.
    r[offset] = char(text.size());
    r.replace(offset + 1, text.size(), text);
  }
  return r;
}

QByteArray namedClient(const QByteArray& surname) {
  // The name starts at 31: the surname's length byte at 0 plus its 30 characters. The six flags
  // read "No", as the editor stores unticked boxes.
  QList<QPair<int, QByteArray>> f{{0, surname}, {31, "Mario"}};
  for (int flag : {312, 315, 318, 321, 1387, 1408}) f.append({flag, "No"});
  return clientBytes(f);
}

// The client record as the file format gives it: every field with its offset and capacity, and
// the control that shows it.
struct PlacedText {
  // Offset of the field's length byte within the record.
  int offset;
  // The most characters the field holds; longer texts are cut to this.
  int capacity;
  const char* control;
};
// Listed in file order. The four role flags sit between txtCap, which ends at 311, and txtTelCasa,
// filling 312 to 323 at three bytes each.
const PlacedText kTexts[] = {
    {0, 30, "txtCognome"},      {31, 30, "txtNome"},          {62, 120, "txtRagione"},     {183, 50, "txtIndirizzo"},
    {234, 10, "txtNum"},        {245, 50, "txtComune"},       {296, 2, "txtProv"},         {299, 12, "txtCap"},
    {324, 30, "txtTelCasa"},    {355, 30, "txtTelUff"},       {386, 30, "txtTelCel"},      {417, 30, "txtFax"},
    {448, 50, "txtEmail"},      {499, 50, "txtRecapito"},     {550, 16, "txtCodFisc"},     {567, 30, "txtCarta"},
    {598, 30, "txtScadeCarta"}, {629, 11, "txtPartitaIva"},   {641, 27, "txtIban"},        {669, 50, "txtImpianto"},
    {720, 50, "txtCatasto"},    {771, 30, "txtMatricola"},    {802, 30, "txtFabbricante"}, {833, 30, "txtModello"},
    {864, 20, "txtPotenzaMax"}, {885, 250, "txtQuestioni"},   {1136, 250, "txtNote"},      {1429, 250, "lblFile01"},
    {1680, 250, "lblFile02"},   {1931, 250, "lblFile03"},     {2182, 250, "lblDesc01"},    {2433, 250, "lblDesc02"},
    {2684, 250, "lblDesc03"},
};
// Each flag takes three bytes: a length byte and two characters.
const QPair<int, const char*> kFlags[] = {{312, "chkProprietario"}, {315, "chkOccupante"}, {318, "chkAmministratore"},
                                          {321, "chkTerzo"},        {1387, "chkRicontatta"}, {1408, "chkPubblicita"}};
}  // namespace

class ClientEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QLineEdit* edit(const char* name) { return frmAnagrafica->control<QLineEdit>(name); }
  QCheckBox* box(const char* name) { return frmAnagrafica->control<QCheckBox>(name); }
  QString position() { return frmAnagrafica->control<QLabel>("lblPosizione")->text(); }
  void click(const char* name) { QTest::mouseClick(frmAnagrafica->control<QPushButton>(name), Qt::LeftButton); }
  // Focus comes first, so the field gets its focus events before the keys, as real typing would
  // give it.
  void type(const char* name, const QString& text) {
    QWidget* w = frmAnagrafica->control(name);
    w->setFocus();
    QTest::keyClicks(w, text);
  }
  void archive(const QList<QByteArray>& records) {
    QByteArray all;
    for (const QByteArray& r : records) all += r;
    env->writeFile("Clienti.pro", all);
  }
  // Position 3, for example, reads the bytes from 2·kSize up to 3·kSize.
  QByteArray stored(int position) { return env->readFile("Clienti.pro").mid((position - 1) * kSize, kSize); }

 private slots:
  void init() { env = OpenClientEditor(); }
  void cleanup() { env.reset(); }

  // Closing and showing the editor again clears the fields, the position, the attachments and the
  // boxes. Focus returns to the surname.
  void opensOnAnEmptyNewCard() {
    edit("txtCognome")->setText("x");
    frmAnagrafica->control<QLabel>("lblPosizione")->setText("4");
    frmAnagrafica->control<QLabel>("lblFile01")->setText("/a");
    box("chkTerzo")->setChecked(true);
    frmAnagrafica->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmAnagrafica->isVisible());
    ShowActive(frmAnagrafica);
    QCOMPARE(edit("txtCognome")->text(), QString());
    QCOMPARE(position(), QString());
    QCOMPARE(frmAnagrafica->control<QLabel>("lblFile01")->text(), QString());
    QVERIFY(!box("chkTerzo")->isChecked());
    QCOMPARE(frmAnagrafica->focusWidget(), edit("txtCognome"));
    QCOMPARE(frmAnagrafica->windowTitle(), QString(" Velontra Pro - Anagrafica Clienti"));
    QCOMPARE(frmAnagrafica->control<QComboBox>("txtImpianto")->count(), 7);
  }

  void aTypedClientIsStoredByteForByte() {
    // "  Rossi " is stored trimmed, as "Rossi".
    type("txtCognome", "  Rossi ");
    type("txtNome", "Nicol");
    // The ò arrives as a key event carrying text and is stored as the Latin-1 byte F2.
    QTest::sendKeyEvent(QTest::Click, edit("txtNome"), Qt::Key_unknown, QString::fromUtf16(u"ò"), Qt::NoModifier);
    // Province and IBAN are stored in capitals.
    type("txtProv", "mi");
    type("txtIban", "it60x0542811101000000123456");
    auto* impianto = frmAnagrafica->control<QComboBox>("txtImpianto");
    // Index 1 of the combo box is stored as its text, "Bruciatori".
    impianto->setCurrentIndex(1);
    box("chkOccupante")->setChecked(true);
    box("chkPubblicita")->setChecked(true);
    frmAnagrafica->control<QLabel>("lblDesc02")->setText("Contratto");
    edit("txtNote")->setText(QString(260, u'n'));  // pasted, the field not left: cut by Save
    click("cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    // A card saved without a position is appended, and the position then shows where it went.
    QCOMPARE(position(), QString("1"));
    // Every byte outside the listed fields stays zero.
    const QByteArray expected = clientBytes({{0, "Rossi"},
                                             {31, "Nicol\xF2"},
                                             {296, "MI"},
                                             {312, "No"},
                                             {315, "S\xEC"},
                                             {318, "No"},
                                             {321, "No"},
                                             {641, "IT60X0542811101000000123456"},
                                             {669, "Bruciatori"},
                                             {1136, QByteArray(250, 'n')},
                                             {1387, "No"},
                                             {1408, "S\xEC"},
                                             {2433, "Contratto"}});
    QCOMPARE(env->readFile("Clienti.pro"), expected);
  }

  // A text pasted from the context menu or dropped, then Save before the event loop has turned,
  // as when a busy program queues the click: the record holds the text as the box shows it a
  // moment later, in capitals and cut to its field.
  void saveInTheSameTurnAsAPasteStoresItReshaped_data() {
    QTest::addColumn<QString>("bring");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // The text arrives in one of two ways: pasted over the field with the mouse, or dropped.
    // TypingStep runs the step written as "<bring> <box> <text>".
    for (const char* bring : {"mousepasteover", "drop"}) {
      QTest::addRow("%s, the province", bring) << bring << "txtProv" << 296 << "mi" << QByteArray("MI");
      // 19 lower-case characters come back in capitals, cut to the field's 16.
      QTest::addRow("%s, the fiscal code", bring)
          << bring << "txtCodFisc" << 550 << "rssmra80a01h501uxyz" << QByteArray("RSSMRA80A01H501U");
      // 30 characters are cut to the IBAN's 27.
      QTest::addRow("%s, the IBAN", bring) << bring << "txtIban" << 641 << "it60x0542811101000000123456789"
                                           << QByteArray("IT60X0542811101000000123456");
    }
  }
  void saveInTheSameTurnAsAPasteStoresItReshaped() {
    QFETCH(QString, bring);
    QFETCH(QString, box);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    type("txtCognome", "Rossi");
    type("txtNome", "Mario");
    QVERIFY(TypingStep(frmAnagrafica, QString("%1 %2 %3").arg(bring, box, text), false));
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    const QByteArray record = stored(1);
    // The stored text is read through its own length byte.
    QCOMPARE(record.mid(offset + 1, quint8(record[offset])), expected);
    // What the control shows matches what the record holds.
    QCOMPARE(FieldText(frmAnagrafica->control(box)), QString::fromLatin1(expected));
  }

  // Every field at its offset: each control filled one character past its capacity with a
  // character of its own (one of them accented), so an overlap or a missing cut shows; the
  // boxes alternate. Loading the record back shows each text cut to its capacity.
  void everyFieldHasItsPlaceInTheRecord() {
    QList<QPair<int, QByteArray>> expected;
    int k = 0;
    for (const PlacedText& t : kTexts) {
      // Each field gets a letter of its own, cycling A to Z. The name uses è and does not advance
      // the cycle.
      const char c = t.offset == 31 ? '\xE8' : char('A' + k++ % 26);  // the name in è
      // One character past capacity, so a missing cut shows as an extra character.
      const QString value = QString(t.capacity + 1, QChar(uchar(c)));
      QWidget* w = frmAnagrafica->control(t.control);
      // Labels are set directly; the other controls go through SetFieldText.
      if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(value);
      else
        SetFieldText(w, value);
      expected.append({t.offset, QByteArray(t.capacity, c)});
    }
    for (int i = 0; i < 6; ++i) {
      // Odd-index boxes are ticked, so neighbouring flags differ.
      box(kFlags[i].second)->setChecked(i % 2 == 1);
      expected.append({kFlags[i].first, i % 2 == 1 ? QByteArray("S\xEC") : QByteArray("No")});
    }
    click("cmdSalva");
    QCOMPARE(env->readFile("Clienti.pro"), clientBytes(expected));

    // New clears the card, and First loads record 1 back for the comparison.
    click("cmdNuovo");
    click("cmdPrimo");
    QCOMPARE(position(), QString("1"));
    for (size_t i = 0; i < std::size(kTexts); ++i) {
      QWidget* w = frmAnagrafica->control(kTexts[i].control);
      const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : FieldText(w);
      QCOMPARE(shown, QString::fromLatin1(expected[i].second));
    }
    for (int i = 0; i < 6; ++i) QCOMPARE(box(kFlags[i].second)->isChecked(), i % 2 == 1);
  }

  // A damaged or missing Clienti.pro: the editor reads whole records only, clamps what a length
  // byte claims, and creates a missing file empty.
  void aDamagedArchive_data() {
    QTest::addColumn<QByteArray>("file");  // null: no file at all
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("size");
    // Two whole records and 100 stray bytes: 2·2935 + 100 = 5970 bytes.
    const QByteArray tail = namedClient("C1") + namedClient("C2") + QByteArray(100, 'z');
    QByteArray clamped = namedClient("x");
    clamped[0] = char(0xFF);  // surname: 30 A, then the name's length byte, also above capacity
    clamped.replace(1, 30, QByteArray(30, 'A'));
    clamped[31] = char(0xFF);
    clamped.replace(32, 30, QByteArray(30, 'B'));
    clamped[321] = char(0xFF);  // a flag that claims more than its two characters
    clamped.replace(322, 2, "S\xEC");
    clamped[2684] = char(0xFF);  // the last field: never read past the record
    // The first command creates the file empty and reports kEmpty, and the card stays as it was.
    QTest::newRow("missing: created empty by a reading command") << QByteArray() << "" << "cmdPrimo" << "" << "keep" << kEmpty << 0;
    // Last stops at the second record and ignores the partial bytes after it.
    QTest::newRow("partial tail: last is the last whole record") << tail << "" << "cmdUltimo" << "2" << "C2" << "" << int(tail.size());
    // Next from the last whole record does nothing and shows no message.
    QTest::newRow("partial tail: next at the last record") << tail << "2" << "cmdAvanti" << "2" << "keep" << "" << int(tail.size());
    // A new card is written at record 3, from 2·kSize on, over the partial tail. This leaves
    // exactly three records.
    QTest::newRow("partial tail: a new card overwrites it") << tail << "" << "cmdSalva" << "3" << "keep"
                                                            << "La scheda corrente è stata inserita in archivio." << 3 * kSize;
    // Each over-long length is clamped to its field: 30 A's for the surname and 30 B's for the
    // name. The flag still reads as ticked.
    QTest::newRow("length bytes above capacity") << clamped << "" << "cmdPrimo" << "1" << QString(30, 'A') << "" << kSize;
  }
  void aDamagedArchive() {
    QFETCH(QByteArray, file);
    QFETCH(QString, from);
    QFETCH(QString, command);
    QFETCH(QString, to);
    QFETCH(QString, surname);
    QFETCH(QString, message);
    QFETCH(int, size);
    if (!file.isNull()) env->writeFile("Clienti.pro", file);
    // Start state: the card shows "keep" and "Mario" at position from.
    edit("txtCognome")->setText("keep");
    edit("txtNome")->setText("Mario");
    frmAnagrafica->control<QLabel>("lblPosizione")->setText(from);
    click(command.toLatin1().constData());
    QCOMPARE(position(), to);
    QCOMPARE(edit("txtCognome")->text(), surname);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(env->readFile("Clienti.pro").size(), size);
    // The appended record is exactly the card on screen: "keep", "Mario" and every flag No.
    if (command == "cmdSalva") QCOMPARE(stored(3), namedClient("keep"));
    if (surname == QString(30, 'A')) {
      QCOMPARE(edit("txtNome")->text(), QString(30, 'B'));
      QVERIFY(box("chkTerzo")->isChecked());
      // The last field's damaged length leaves it shown empty.
      QCOMPARE(frmAnagrafica->control<QLabel>("lblDesc03")->text(), QString());
    }
  }

  void saveOverwritesAtThePositionAndAppendsWithout() {
    archive({namedClient("Uno"), namedClient("Due")});
    click("cmdPrimo");
    edit("txtCognome")->setText("Primo");
    // With a position shown, Save overwrites that record and reports changes saved.
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), QString("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(position(), QString("1"));
    QCOMPARE(stored(1), namedClient("Primo"));
    click("cmdNuovo");
    type("txtCognome", "Tre");
    type("txtNome", "Mario");
    click("cmdSalva");
    // After New, Save appends the card as record 3.
    QCOMPARE(position(), QString("3"));
    QCOMPARE(env->readFile("Clienti.pro").size(), 3 * kSize);
    QCOMPARE(stored(3), namedClient("Tre"));
  }

  void saveChecksSurnameThenNameBeforeTheFile_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Blanks alone count as no surname. The surname is checked before the name, and focus goes to
    // the missing one.
    QTest::newRow("blank surname") << "   " << "" << "Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente." << "txtCognome";
    QTest::newRow("no name") << "Rossi" << " " << "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente." << "txtNome";
  }
  void saveChecksSurnameThenNameBeforeTheFile() {
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    edit("txtCognome")->setText(surname);
    edit("txtNome")->setText(name);
    click("cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(frmAnagrafica->focusWidget()->objectName(), focus);
    // A refused save never creates the file.
    QVERIFY(!env->exists("Clienti.pro"));
  }

  void navigation_data() {
    QTest::addColumn<int>("records");
    // An empty position means a new card that is not stored yet.
    QTest::addColumn<QString>("from");      // position shown before
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("to");        // position shown after
    QTest::addColumn<QString>("surname");   // card shown after
    QTest::addColumn<QString>("message");
    QTest::newRow("first, empty") << 0 << "" << "cmdPrimo" << "" << "keep" << kEmpty;
    QTest::newRow("last, empty") << 0 << "" << "cmdUltimo" << "" << "keep" << kEmpty;
    // On an empty archive every command reports kEmpty and clears the position.
    QTest::newRow("next, empty, empties the position") << 0 << "2" << "cmdAvanti" << "" << "keep" << kEmpty;
    // Previous on position 1 of an empty archive is the one case that does nothing.
    QTest::newRow("previous on 1, empty: nothing") << 0 << "1" << "cmdIndietro" << "1" << "keep" << "";
    QTest::newRow("previous, empty") << 0 << "" << "cmdIndietro" << "" << "keep" << kEmpty;
    QTest::newRow("first") << 3 << "" << "cmdPrimo" << "1" << "C1" << "";
    QTest::newRow("last") << 3 << "" << "cmdUltimo" << "3" << "C3" << "";
    // From a new card, Next and Previous both go to the first record.
    QTest::newRow("next from a new card") << 3 << "" << "cmdAvanti" << "1" << "C1" << "";
    QTest::newRow("previous from a new card") << 3 << "" << "cmdIndietro" << "1" << "C1" << "";
    QTest::newRow("next") << 3 << "1" << "cmdAvanti" << "2" << "C2" << "";
    // At either end of the archive the card and its position stay as they were.
    QTest::newRow("next at the end: nothing") << 3 << "3" << "cmdAvanti" << "3" << "keep" << "";
    QTest::newRow("previous from 2") << 3 << "2" << "cmdIndietro" << "1" << "C1" << "";
    QTest::newRow("previous from 3") << 3 << "3" << "cmdIndietro" << "2" << "C2" << "";
    QTest::newRow("previous on 1: nothing") << 3 << "1" << "cmdIndietro" << "1" << "keep" << "";
  }
  void navigation() {
    QFETCH(int, records);
    QFETCH(QString, from);
    QFETCH(QString, command);
    QFETCH(QString, to);
    QFETCH(QString, surname);
    QFETCH(QString, message);
    QList<QByteArray> all;
    for (int i = 1; i <= records; ++i) all << namedClient("C" + QByteArray::number(i));
    archive(all);
    edit("txtCognome")->setText("keep");
    frmAnagrafica->control<QLabel>("lblPosizione")->setText(from);
    click(command.toLatin1().constData());
    QCOMPARE(position(), to);
    QCOMPARE(edit("txtCognome")->text(), surname);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(env->readFile("Clienti.pro").size(), records * kSize);  // a missing file is created empty
  }

  void loadingUnticksABoxWhoseFlagIsNeitherSiNorNo() {
    QByteArray odd = namedClient("Rossi");
    odd.replace(321, 3, QByteArray("\x02SI", 3));
    archive({odd});
    box("chkTerzo")->setChecked(true);
    box("chkProprietario")->setChecked(true);
    click("cmdPrimo");
    QVERIFY(!box("chkTerzo")->isChecked());
    QVERIFY(!box("chkProprietario")->isChecked());
  }

  void duplicateMakesANewCardWithoutAttachments() {
    QByteArray withFile = namedClient("Rossi");
    // Record 1 gets an attachment path of two characters.
    withFile[1429] = 2;
    withFile.replace(1430, 2, "/a");
    archive({withFile});
    click("cmdPrimo");
    QCOMPARE(frmAnagrafica->control<QLabel>("lblFile01")->text(), QString("/a"));
    // Duplicate keeps the fields but clears the position and the attachments, so the next Save
    // appends.
    click("cmdDuplica");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(position(), QString());
    QCOMPARE(frmAnagrafica->control<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(edit("txtCognome")->text(), QString("Rossi"));
    click("cmdSalva");
    // The original record is untouched, and the copy is stored without its attachment.
    QCOMPARE(stored(1), withFile);
    QCOMPARE(stored(2), namedClient("Rossi"));
  }

  void duplicateAndDeleteNeedAStoredCard_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicate") << "cmdDuplica" << "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.";
    QTest::newRow("delete") << "cmdElimina" << "Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.";
  }
  void duplicateAndDeleteNeedAStoredCard() {
    QFETCH(QString, command);
    QFETCH(QString, message);
    // Without a position both commands refuse with a warning and touch no file.
    click(command.toLatin1().constData());
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QVERIFY(!env->exists("Clienti.pro"));
  }

  void deleteWritesTheBlankCardInPlace() {
    archive({namedClient("A"), namedClient("B"), namedClient("C"), namedClient("D"), namedClient("E")});
    // Next from position 2 loads record 3, "C".
    frmAnagrafica->control<QLabel>("lblPosizione")->setText("2");
    click("cmdAvanti");
    box("chkPubblicita")->setChecked(true);
    env->ui.answers = {MessageAnswer::No};
    // Answering No to the question leaves record 3 as it was.
    click("cmdElimina");
    QCOMPARE(env->ui.lastKind(), MessageKind::Question);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                         "Si vuole proprio eliminare la scheda corrente?"));
    QCOMPARE(stored(3), namedClient("C"));
    // The second Delete goes ahead and writes the blank card in place of record 3.
    click("cmdElimina");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                                                   "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati."));
    // The blank card holds the surname "SCHEDA VUOTA", the note text, and every flag No.
    QList<QPair<int, QByteArray>> blank{{0, "SCHEDA VUOTA"}, {1136, "Scheda disponibile per registrare nuovi dati."}};
    for (int flag : {312, 315, 318, 321, 1387, 1408}) blank.append({flag, "No"});
    QCOMPARE(stored(3), clientBytes(blank));
    // The file keeps its five records, and the position stays on 3.
    QCOMPARE(env->readFile("Clienti.pro").size(), 5 * kSize);
    QCOMPARE(position(), QString("3"));
    QCOMPARE(edit("txtCognome")->text(), QString("SCHEDA VUOTA"));
    QCOMPARE(edit("txtNome")->text(), QString());
    QVERIFY(!box("chkPubblicita")->isChecked());
    // The record after the blank one is intact.
    click("cmdAvanti");
    QCOMPARE(edit("txtCognome")->text(), QString("D"));
  }

  void aFailingFileForEveryCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("positionBefore");
    QTest::addColumn<QString>("positionAfter");
    QTest::addColumn<bool>("message");
    QTest::newRow("save") << "cmdSalva" << "" << "" << true;
    QTest::newRow("save stored") << "cmdSalva" << "2" << "2" << true;
    QTest::newRow("first") << "cmdPrimo" << "2" << "2" << true;
    QTest::newRow("last") << "cmdUltimo" << "2" << "2" << true;
    QTest::newRow("next") << "cmdAvanti" << "2" << "2" << true;
    QTest::newRow("previous") << "cmdIndietro" << "2" << "2" << true;
    // Duplicate clears the position even when the file cannot be used.
    QTest::newRow("duplicate") << "cmdDuplica" << "2" << "" << true;
    QTest::newRow("delete") << "cmdElimina" << "2" << "2" << true;
  }
  void aFailingFileForEveryCommand() {
    QFETCH(QString, command);
    QFETCH(QString, positionBefore);
    QFETCH(QString, positionAfter);
    QFETCH(bool, message);
    QDir(env->dir.path()).mkdir("Clienti.pro");  // no command can open it, as root too
    edit("txtCognome")->setText("Rossi");
    edit("txtNome")->setText("Mario");
    frmAnagrafica->control<QLabel>("lblPosizione")->setText(positionBefore);
    // Yes lets Delete get past its question and reach the file.
    env->ui.answers = {MessageAnswer::Yes};
    click(command.toLatin1().constData());
    if (message) {
      QCOMPARE(env->ui.lastKind(), MessageKind::Error);
      // kAccess is the error text for a file that cannot be used.
      QCOMPARE(env->ui.lastText(), kAccess);
    } else {
      QCOMPARE(env->ui.messages.size(), 1);  // only the question
    }
    // Apart from duplicate, the position stays where it was and the card keeps its text.
    QCOMPARE(position(), positionAfter);
    QCOMPARE(edit("txtCognome")->text(), QString("Rossi"));
    QVERIFY(QFileInfo(env->path("Clienti.pro")).isDir());
  }

  void aFailedWriteIsNeverReportedAsSaved() {
    // Closing Clienti.pro is made to fail, so the write cannot complete.
    FileFaults::fail("Clienti.pro", FileOp::Close);
    type("txtCognome", "Rossi");
    type("txtNome", "Mario");
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kAccess);
    // The position stays empty, so the card is not shown as stored.
    QCOMPARE(position(), QString());
  }

  void hintsFollowTheMouse() {
    auto* info = frmAnagrafica->control<QLabel>("panInfo");
    auto* salva = frmAnagrafica->control<QPushButton>("cmdSalva");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Entering cmdSalva puts its hint in panInfo.
    QApplication::sendEvent(salva, &enter);
    QCOMPARE(info->text(), QString("Salva la scheda corrente in archivio."));
    QMouseEvent overField(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Moving over a field keeps the last hint.
    QApplication::sendEvent(edit("txtNome"), &overField);
    QCOMPARE(info->text(), QString("Salva la scheda corrente in archivio."));
    auto* strip = frmAnagrafica->control("panFrecce");
    const QPointF empty(1, 1);
    // The point (1, 1) is bare background of panFrecce, with no child there.
    QVERIFY(!strip->childAt(empty.toPoint()));
    QMouseEvent overBackground(QEvent::MouseMove, empty, strip->mapToGlobal(empty), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &overBackground);
    // Moving over the background clears the hint.
    QCOMPARE(info->text(), QString());
  }
};

VELONTRA_TEST(ClientEditor)
#include "tst_ClientEditor.moc"
