#include "schedule/ScheduleList.h"

#include "schedule/ScheduleArchive.h"
#include "schedule/TfrmScadenzario.h"

struct ScheduleListFamily {
  ListWindowDesign design;  // its listedFlag is the flag the family reads
  const char* flagText;     // what the flag must read, exactly, after trimming
};

namespace {
// A client to call back: when, who, how to reach them, and what for.
constexpr LinePiece kCallBackLine[] = {
    {"Orario: "}, {"{Fascia}", 22}, {"  "}, {"{Cliente}", 30}, {"  "}, {"{Recapito}", 18}, {"  "}, {"{Intervento}"},
};

const ScheduleListFamily kFamilies[] = {
    {{"frmConfermati", " Appuntamenti confermati", "Riepilogo appuntamenti confermati", kScheduleRecord, nullptr,
      kAppointmentLine, "Confermato"},
     "Sì"},
    {{"frmNonConfermati", " Appuntamenti non confermati", "Riepilogo appuntamenti non confermati", kScheduleRecord,
      nullptr, kAppointmentLine, "Confermato"},
     "No"},
    {{"frmRichiama", " Clienti da ricontattare", "Clienti da ricontattare", kScheduleRecord, nullptr, kCallBackLine,
      "Ricontatta"},
     "Sì"},
};
}  // namespace

ScheduleList::ScheduleList(const ScheduleListFamily& family, QWidget* owner)
    : ListWindow(family.design, owner), family_(family) {}

QString ScheduleList::archivePath() const { return frmScadenzario->archivePath(); }

bool ScheduleList::listed(const Record& record) const {
  return record.text(QString::fromLatin1(family_.design.listedFlag)) == QString::fromUtf8(family_.flagText);
}

// Every record of the archive may be the one chosen, whatever the list's selection.
void ScheduleList::pick(const Record& record, int position) { frmScadenzario->loadRecord(record, position); }

TfrmConfermati::TfrmConfermati(QWidget* owner) : ScheduleList(kFamilies[0], owner) {}
TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : ScheduleList(kFamilies[1], owner) {}
TfrmRichiama::TfrmRichiama(QWidget* owner) : ScheduleList(kFamilies[2], owner) {}
