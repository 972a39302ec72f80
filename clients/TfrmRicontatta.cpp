#include "clients/TfrmRicontatta.h"

#include "clients/ClientRecord.h"

namespace {
const ListWindowSpec kSpec{
    "frmRicontatta", " Clienti da ricontattare", "Clienti da ricontattare", kClientRecord, kClientFile, kClientListLine, "Ricontatta",
};
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : ClientFlagList(kSpec, owner) {}
