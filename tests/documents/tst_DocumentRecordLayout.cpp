#include <QLabel>
#include <QTest>

#include "common/ArchiveEditor.h"
#include "common/RecordLayout.h"
#include "documents/DocumentRecord.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

// The document record: every field at its offset, a saved card byte for byte, and a record that
// goes through the card unchanged.
class DocumentRecordLayout : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  static QString fieldOf(const QString& control) { return control.mid(3); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
  }
  void cleanup() { env.reset(); }

  void everyFieldStandsWhereTheFileHasIt() {
    const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
    QCOMPARE(layout.size(), kDocumentSize);
    QCOMPARE(layout.fields().size(), DocumentFields().size());
    int texts = 0, flags = 0;
    for (const DocumentField& f : DocumentFields()) {
      const PlacedField& placed = layout.field(fieldOf(f.control));
      QCOMPARE(placed.offset, f.offset);
      QCOMPARE(placed.capacity, f.capacity);
      QCOMPARE(placed.kind == FieldKind::Flag, f.flag);
      ++(f.flag ? flags : texts);
    }
    QCOMPARE(texts, 215);
    QCOMPARE(flags, 31);
  }

  // A quote typed into the card and saved: the record holds what the card shows and the
  // calculation wrote, every flag as Sì or No, and zeros in every byte no text uses.
  void aSavedQuoteByteForByte() {
    QWidget* w = OpenQuotes("2024");
    ClickCommand(w, "cmdNuovo");
    const QList<QPair<QString, QString>> typed{
        {"txtData", "15/03/2024"}, {"txtCliente", "Rossi Mario"}, {"txtPercIva", "22"},
        {"txtQuant01", "2"},       {"txtPrezzo01", "19,99"},      {"txtPercSconto01", "10"},
        {"txtPrezzo02", "12,50"},  {"txtQuant03", "3"},           {"txtPrezzo03", "0,3333"},
        {"txtQuant04", "1"},       {"txtPrezzo04", "50,00"},
    };
    for (const auto& [control, text] : typed) SetTextOf(Control(w, control), text);
    Control<QCheckBox>(w, "chkEs04")->setChecked(true);
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    const QByteArray file = env->readFile("2024.pre");
    QCOMPARE(file.size(), kDocumentSize);
    const QByteArray expected = DocumentBytes({
        {"txtNumFatt", "1"},          {"txtData", "15/03/2024"},     {"txtCliente", "Rossi Mario"},
        {"txtQuant01", "2"},          {"txtPrezzo01", "19,99"},      {"txtPercSconto01", "10"},
        {"txtImporto01", "35,982"},   {"txtQuant02", "1"},           {"txtPrezzo02", "12,50"},
        {"txtImporto02", "12,50"},    {"txtQuant03", "3"},           {"txtPrezzo03", "0,3333"},
        {"txtImporto03", "0,9999"},   {"txtQuant04", "1"},           {"txtPrezzo04", "50,00"},
        {"txtImporto04", "50,00"},    {"chkEs04", "S\xEC"},          {"txtTotImponibile", "49,48"},
        {"txtPercIva", "22"},         {"txtTotImposta", "10,89"},    {"txtTotIva", "60,37"},
        {"txtTotEsente", "50,00"},    {"txtTotFattura", "110,37"},   {"chkSaldata", "S\xEC"},
    });
    QCOMPARE(file, expected);
    // The places the file format names, read as bytes.
    QCOMPARE(file.mid(1043, 2), QByteArray("\x01" "1"));
    QCOMPARE(file.mid(4096, 7), QByteArray("\x06" "35,982"));
    QCOMPARE(file.mid(4435, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(file.mid(4527, 3), QByteArray("\x02" "22"));
    QCOMPARE(file.mid(4571, 7), QByteArray("\x06" "110,37"));
    QCOMPARE(file.mid(4833, 3), QByteArray("\x02\x53\xEC"));

    // Shown again and saved again, it stays as it is.
    ClickCommand(w, "cmdNuovo");
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(TextOf(Control(w, "txtImporto01")), QString("35,982"));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile("2024.pre"), expected);
  }

  // Every text at its full capacity and every other flag ticked: the card shows the record
  // alone, and the record made from the card is the one read.
  void aRecordGoesThroughTheCardUnchanged() {
    auto* w = static_cast<ArchiveEditor*>(OpenQuotes());
    QList<QPair<QString, QByteArray>> texts;
    int n = 0;
    for (const DocumentField& f : DocumentFields()) {
      ++n;
      if (f.flag) {
        texts.append({f.control, n % 2 ? QByteArray("S\xEC") : QByteArray("No")});
        continue;
      }
      QByteArray text = (QByteArray::number(n) + "\xE8x").repeated(f.capacity).left(f.capacity);
      texts.append({f.control, text});
    }
    const QByteArray bytes = DocumentBytes(texts);
    const Record record(w->layout(), bytes);
    w->loadRecord(record, 3);
    QCOMPARE(TextOf(Control(w, "memPotenzaMax")), QString::fromLatin1(texts[27].second));
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("3"));
    QCOMPARE(w->cardRecord().bytes(), bytes);
  }
};

VELONTRA_TEST(DocumentRecordLayout)
#include "tst_DocumentRecordLayout.moc"
