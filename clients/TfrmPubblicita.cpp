/*
 * Builds the advertising list as a ClientFlagList from one constant design: its titles, the client
 * record, file, list line and "Pubblicita".
 */
#include "clients/TfrmPubblicita.h"

#include "clients/ClientRecord.h"

namespace {
const ListWindowDesign kDesign{
    "frmPubblicita", " Clienti che accettano pubblicità", "Clienti che accettano pubblicità", kClientRecord, kClientFile, kClientListLine, "Pubblicita",
};
}  // namespace

TfrmPubblicita::TfrmPubblicita(QWidget* owner) : ClientFlagList(kDesign, owner) {}
