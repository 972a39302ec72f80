#include "clients/ArchiveEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/CardBinding.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

const char* const kAccessFailureText =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
const char* const kEmptyArchiveText = "L'archivio non contiene nessuna scheda.";

namespace {
const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
}

ArchiveEditor::ArchiveEditor(const ArchiveEditorSpec& spec)
    : SectionForm(QString::fromLatin1(spec.objectName)), spec_(spec), layout_(RecordLayout::of(spec.record)) {
  setCaption(QString::fromUtf8(spec.caption));
  setFont(Fonts::tahoma(12));
  buildWindow();
  ApplyFieldTable(this, spec.fields);
  onClick("cmdNuovo", [this] { cmdNuovoClick(); });
  onClick("cmdSalva", [this] { cmdSalvaClick(); });
  onClick("cmdPrimo", [this] { cmdPrimoClick(); });
  onClick("cmdUltimo", [this] { cmdUltimoClick(); });
  onClick("cmdAvanti", [this] { cmdAvantiClick(); });
  onClick("cmdIndietro", [this] { cmdIndietroClick(); });
  onClick("cmdDuplica", [this] { cmdDuplicaClick(); });
  onClick("cmdElimina", [this] { cmdEliminaClick(); });
  onClick("cmdEsci", [this] { cmdEsciClick(); });
}

void ArchiveEditor::onClick(const char* control, std::function<void()> handler) {
  if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(control)))
    connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

void ArchiveEditor::buildWindow() {
  auto* grid = new QGridLayout(this);
  auto* commands = new QWidget(this);
  commands->setObjectName(QStringLiteral("panComandi"));
  auto* column = new QVBoxLayout(commands);
  for (const CommandSpec& c : spec_.commands) {
    auto* b = new CommandButton(QString::fromUtf8(c.caption), commands);
    b->setObjectName(QString::fromLatin1(c.name));
    b->setMinimumHeight(34);
    column->addWidget(b);
  }
  column->addStretch();
  grid->addWidget(commands, 0, 0, 2, 1);

  auto* card = new QWidget(this);
  card->setObjectName(QStringLiteral("panCard"));
  auto* cardGrid = new QGridLayout(card);
  QList<QWidget*> background{commands, card};
  for (const CardSection& s : spec_.card) {
    auto* box = new QGroupBox(QString::fromUtf8(s.title), card);
    box->setObjectName(QString::fromLatin1(s.name));
    auto* g = new QGridLayout(box);
    buildSection(s, g);
    cardGrid->addWidget(box, s.row, s.column, s.rowSpan, s.columnSpan);
    background << box;
  }
  grid->addWidget(card, 0, 1);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("panStato"));
  auto* strip = new QHBoxLayout(bottom);
  panInfo = MakeLabel(bottom, "panInfo", QString(), {});
  panInfo->setFrameShape(QFrame::Panel);
  panInfo->setFrameShadow(QFrame::Sunken);
  strip->addWidget(panInfo, 1);
  auto* arrows = new QWidget(bottom);
  arrows->setObjectName(QStringLiteral("panFrecce"));
  auto* arrowRow = new QHBoxLayout(arrows);
  for (const auto& [name, caption] :
       {std::pair{"cmdPrimo", "|<"}, std::pair{"cmdIndietro", "<"}, std::pair{"", ""}, std::pair{"cmdAvanti", ">"},
        std::pair{"cmdUltimo", ">|"}}) {
    if (!*name) {
      lblPosizione = MakeLabel(arrows, "lblPosizione", QString(), {}, Fonts::tahoma(14, true));
      lblPosizione->setAlignment(Qt::AlignCenter);
      lblPosizione->setMinimumWidth(70);
      arrowRow->addWidget(lblPosizione);
      continue;
    }
    auto* b = MakeButton(arrows, QString::fromLatin1(name), QString::fromLatin1(caption), {});
    b->setFixedWidth(44);
    arrowRow->addWidget(b);
  }
  strip->addWidget(arrows);
  grid->addWidget(bottom, 1, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);
  background << bottom << arrows << lblPosizione;

  if (layout_.blockOffset(QStringLiteral("AttachmentBlock")) >= 0)
    for (const char* name : kAttachmentLabels) MakeHiddenLabel(this, QString::fromLatin1(name));

  AttachHints(this, panInfo, spec_.hints, background);
}

void ArchiveEditor::buildSection(const CardSection& section, QGridLayout* g) {
  for (const CardItem& item : section.items) {
    const QString name = QString::fromLatin1(item.name);
    const QString caption = QString::fromUtf8(item.caption);
    QWidget* control = nullptr;
    int column = item.column;
    switch (item.kind) {
      case CardItemKind::Edit:
      case CardItemKind::Combo: {
        auto* label = new QLabel(caption, g->parentWidget());
        label->setObjectName(QStringLiteral("cap") + name.mid(3));
        g->addWidget(label, item.row, column++);
        if (item.kind == CardItemKind::Edit) {
          control = MakeEdit(g->parentWidget(), name, {});
        } else {
          auto* combo = new QComboBox(g->parentWidget());
          combo->setObjectName(name);
          MakeTypingCombo(combo);
          control = combo;
        }
        break;
      }
      case CardItemKind::Check:
        control = new QCheckBox(caption, g->parentWidget());
        control->setObjectName(name);
        break;
      case CardItemKind::Button:
        control = MakeButton(g->parentWidget(), name, caption, {});
        break;
    }
    g->addWidget(control, item.row, column, 1, item.span);
  }
}

QString ArchiveEditor::archivePath() const { return RecordFile::archivePath(QString::fromLatin1(spec_.fileName)); }

Record ArchiveEditor::cardRecord() const {
  Record r(layout_);
  StoreCardIntoRecord(this, r);
  return r;
}

void ArchiveEditor::loadRecord(const Record& record, int position) {
  LoadRecordIntoCard(this, record);
  setPosition(position);
}

void ArchiveEditor::loadAt(RecordFile& file, int index) {
  file.seek(index);
  const Record r(layout_, file.read());
  LoadRecordIntoCard(this, r);
}

int ArchiveEditor::shownPosition() const {
  const QString t = TrimText(lblPosizione->text());
  if (t.isEmpty()) return -1;
  bool ok = false;
  const int p = t.toInt(&ok);
  if (!ok || !IsAllDigits(t) || p < 1) throw ConversionError("position");
  return p;
}

void ArchiveEditor::setPosition(int position) { lblPosizione->setText(QString::number(position)); }
void ArchiveEditor::clearPosition() { lblPosizione->clear(); }

void ArchiveEditor::clearAttachments() {
  for (const char* name : kAttachmentLabels)
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) l->clear();
}

void ArchiveEditor::accessFailure(EditorCommand) { ShowError(this, QString::fromUtf8(kAccessFailureText)); }

void ArchiveEditor::cmdNuovoClick() {
  ClearCard(this, Record(layout_));
  clearAttachments();
  clearPosition();
  Control(this, QString::fromLatin1(spec_.firstField))->setFocus();
}

void ArchiveEditor::cmdSalvaClick() {
  for (const RequiredField& r : spec_.required) {
    QWidget* c = Control(this, QString::fromLatin1(r.control));
    if (TrimText(FieldText(c)).isEmpty()) {
      ShowWarning(this, QString::fromUtf8(r.message));
      c->setFocus();
      return;
    }
  }
  try {
    const int shown = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    const Record record = cardRecord();
    file.seek(shown > 0 ? shown - 1 : file.count());
    file.write(record.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
    ShowInformation(this, shown > 0
                              ? QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                              : QStringLiteral("La scheda corrente è stata inserita in archivio."));
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Save);
  }
}

void ArchiveEditor::cmdPrimoClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    if (file.count() == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    loadAt(file, 0);
    file.close();
    setPosition(1);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::First);
  }
}

void ArchiveEditor::cmdUltimoClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    const int count = file.count();
    if (count == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    loadAt(file, count - 1);
    file.close();
    setPosition(count);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Last);
  }
}

void ArchiveEditor::cmdAvantiClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    const int p = qMax(0, shownPosition());
    const int count = file.count();
    if (count == 0) {
      clearPosition();
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    if (p < count) {
      loadAt(file, p);
      file.close();
      setPosition(p + 1);
      return;
    }
    file.close();  // the last record is shown: nothing changes
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Next);
  }
}

void ArchiveEditor::cmdIndietroClick() {
  try {
    if (TrimText(lblPosizione->text()) == QLatin1String("1")) {
      RecordFile(archivePath(), layout_.size()).close();
      return;
    }
    const int p = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    if (file.count() == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    const int target = p <= 2 ? 1 : p - 1;
    loadAt(file, target - 1);
    file.close();
    setPosition(target);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Previous);
  }
}

void ArchiveEditor::cmdDuplicaClick() {
  if (TrimText(lblPosizione->text()).isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                     "è stata inserita in archivio."));
    return;
  }
  clearAttachments();
  clearPosition();
  try {
    RecordFile(archivePath(), layout_.size()).close();
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Duplicate);
    return;
  }
  Control(this, QString::fromLatin1(spec_.firstField))->setFocus();
  ShowInformation(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                       "Al termine premere Salva per inserire la scheda in archivio."));
}

void ArchiveEditor::cmdEliminaClick() {
  if (TrimText(lblPosizione->text()).isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che "
                                     "questa è stata inserita in archivio."));
    return;
  }
  if (!AskQuestion(this, QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                        "Si vuole proprio eliminare la scheda corrente?")))
    return;
  Record blank(layout_);
  for (const PlacedField& f : layout_.fields())
    if (f.kind == FieldKind::Flag) blank.setFlag(f.name, false);
  blank.setText(QString::fromLatin1(spec_.blankTitleField), QStringLiteral("SCHEDA VUOTA"));
  if (spec_.blankNoteField)
    blank.setText(QString::fromLatin1(spec_.blankNoteField),
                  QStringLiteral("Scheda disponibile per registrare nuovi dati."));
  try {
    const int p = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    file.seek(p - 1);
    file.write(blank.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
  } catch (const std::exception&) {
    return;  // Delete passes over a file failure: the card keeps what it showed
  }
  LoadRecordIntoCard(this, blank);
  ShowInformation(this, QStringLiteral("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                                       "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per "
                                       "inserire nuovi dati."));
  Control(this, QString::fromLatin1(spec_.firstField))->setFocus();
}
