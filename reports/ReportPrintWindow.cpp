/*
 * Turns a report type's design into a form print window and prints the type's page from the
 * editor's controls.
 */
#include "reports/ReportPrintWindow.h"

ReportPrintWindow::ReportPrintWindow(const ReportPrintDesign& design, QWidget* editor)
    : FormPrintWindow({design.objectName, design.caption, design.caption, design.picture, "imgLogo", "lavoro"}, editor),
      design_(design) {}

void ReportPrintWindow::print(const QString& copies) { PrintForm(this, editor_, design_.page(), copies); }
