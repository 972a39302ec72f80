/*
 * Builds the call-back list as a ClientFlagList from one constant design: its titles, the client
 * record, file, list line and "Ricontatta".
 */
#include "clients/TfrmRicontatta.h"

#include "clients/ClientRecord.h"

namespace {
const ListWindowDesign kDesign{
    "frmRicontatta", " Clienti da ricontattare", "Clienti da ricontattare", kClientRecord, kClientFile, kClientListLine, "Ricontatta",
};
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : ClientFlagList(kDesign, owner) {}
