#include "common/StartNumberDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Application.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/IniFile.h"
#include "common/IntegerEntryField.h"
#include "common/RecordLayout.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
const QString kStartKey = QStringLiteral("Inizio");
const QString kYearKey = QStringLiteral("Indicazione Anno Solare");
}  // namespace

StartNumberDialog::StartNumberDialog(const QString& name, QWidget* owner) : DialogForm(name, owner) {
  // Left through its two buttons only; Esc and the window manager's close act as Annulla.
  removeTitleButtons();
  lblMemory = MakeHiddenLabel(this, QStringLiteral("lblMemory"));
}

void StartNumberDialog::attachControls(QLineEdit* start, CommandButton* annulla, CommandButton* applica,
                                     QCheckBox* year) {
  txtInizio = start;
  btnAnnulla = annulla;
  btnApplica = applica;
  chkTipo = year;
  txtInizio->setText(QStringLiteral("1"));
  AttachIntegerEntry(txtInizio, QStringLiteral("effInizio"), btnApplica);
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

void StartNumberDialog::FormShow() {
  try {
    const QString s = section();
    if (!s.isEmpty()) {
      const IniFile ini = ConfigurationFile();
      txtInizio->setText(ini.readString(s, kStartKey));
      if (chkTipo) chkTipo->setChecked(ini.readString(s, kYearKey) == SiText());
    }
  } catch (const AccessError&) {
    ShowError(this, QString::fromUtf8(kUnexpectedErrorText));
  }
  if (TrimText(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
}

void StartNumberDialog::btnApplicaClick() {
  // The field's leaving rule runs before its text is stored, however the button was pressed.
  btnApplica->setFocus();
  try {
    const QString s = section();
    if (!s.isEmpty()) {
      QList<QPair<QString, QString>> values{{kStartKey, TrimText(txtInizio->text())}};
      if (chkTipo) values.append({kYearKey, chkTipo->isChecked() ? SiText() : NoText()});
      ConfigurationFile().writeStrings(s, values);
    }
  } catch (const AccessError&) {
    // Nothing was stored: the dialog stays open, so the number can be applied again.
    ShowError(this, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  close();
}
