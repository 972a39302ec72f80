#include "schedule/TfrmScadenzario.h"

#include <QAbstractButton>
#include <QCalendarWidget>

#include "app/SectionPlaceholder.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/ImageControls.h"
#include "common/UiServices.h"

TfrmScadenzario* frmScadenzario = nullptr;

namespace {
const char* const kCaption = " Velontra Pro - Scadenzario Manutenzioni";

using K = PlaceholderKind;
const PlaceholderControl kAppointment[] = {
    {K::Button, "cmdImporta", "Importa dati cliente"},
    {K::Edit, "txtCliente", "Cliente:"},
    {K::Edit, "txtRagione", "Ragione sociale:"},
    {K::Edit, "txtRecapito", "Recapito:"},
    {K::Combo, "txtImpianto", "Impianto:",
     "Gruppi termici o caldaie|Bruciatori|Recuperatori / Condensatori lato fumi|Macchine frigorifere / Pompe di "
     "calore|Scambiatori di calore|Cogeneratori / Trigeneratori|Campi solari termici"},
    {K::Edit, "txtFabbricante", "Fabbricante e modello:"},
    {K::Edit, "txtMatricola", "Matricola:"},
    {K::Edit, "txtIndirizzo", "Indirizzo dell'intervento:"},
    {K::Hidden, "lblFile", ""},
    {K::Hidden, "lblPosizione", ""},
};
}  // namespace

TfrmScadenzario::TfrmScadenzario() : SectionForm(QStringLiteral("frmScadenzario")) {
  setCaption(QString::fromLatin1(kCaption));
  BuildPlaceholderPanel(this, QStringLiteral("panAvvio"), QStringLiteral("Scadenzario Manutenzioni"));
  QWidget* card = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});
  AddPlaceholderControls(card, {kAppointment}, 250);
  auto* calendar = new QCalendarWidget(card);
  calendar->setObjectName(QStringLiteral("calAppuntamenti"));
  calendar->setGeometry(20, 20, 320, 220);
  calendar->setSelectedDate(Ui().today());
  card->hide();
  connect(control<QAbstractButton>(QStringLiteral("cmdImporta")), &QAbstractButton::clicked, this,
          [this] { cmdImportaClick(); });
}

void TfrmScadenzario::cmdImportaClick() { TfrmTrovaClienti::open(this, QStringLiteral("scadenzario")); }

void TfrmScadenzario::FormClose() {
  setCaption(QString::fromLatin1(kCaption));
  control(QStringLiteral("panAvvio"))->show();
  control(QStringLiteral("panContainer"))->hide();
  SectionForm::FormClose();
}
