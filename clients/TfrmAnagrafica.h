/*
 * Declares the client editor: an ArchiveEditor built from the client tables, with handlers for its
 * own commands and buttons. It also declares the shared window pointer and the rows of the printed
 * client card.
 */
#pragma once
#include "common/ArchiveEditor.h"

// The client editor.
class TfrmAnagrafica : public ArchiveEditor {
  Q_OBJECT
 public:
  TfrmAnagrafica();

  void cmdStampaClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdFileClick();
  void cmdRicontattaClick();
  void cmdPubblicitaClick();
  void cmdGuidaClick();
  void btnEmailClick();
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnCartaClick();
  void btnIbanClick();
};

extern TfrmAnagrafica* frmAnagrafica;

// The rows of the printed client card.
const std::vector<struct CardRow>& ClientCardRows();
