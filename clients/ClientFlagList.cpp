/*
 * Gives both client flag lists the line they print for each record, and passes a picked client to
 * the client editor.
 */
#include "clients/ClientFlagList.h"

#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"

const LinePiece kClientListLine[7] = {
    {"{Cognome} {Nome}", 30}, {"  "}, {"{Recapito}", 20}, {"  Impianto: "},
    {"{Fabbricante} {Modello}"}, {" Matr. "}, {"{Matricola}"},
};

ClientFlagList::ClientFlagList(const ListWindowDesign& design, QWidget* owner) : ListWindow(design, owner) {}

void ClientFlagList::pick(const Record& record, int position) {
  // If no window named frmAnagrafica is found, or it is not an ArchiveEditor, the pick does
  // nothing.
  if (auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QStringLiteral("frmAnagrafica"))))
    editor->loadRecord(record, position);
}
