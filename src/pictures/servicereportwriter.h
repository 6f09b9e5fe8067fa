#pragma once

// The service report on paper: an A4 PDF of a gathered report, its pages numbered and the
// readout's address in every footer. Drawn without a dialog, so velmora-cli writes it off
// screen; needs a QApplication (the charts are widgets).
#include "link/filequestion.h"

#include <QString>

namespace velmora {

class Prompter;
struct ServiceReport;

// Writes the report to `path` (replaced only once the new file is whole); "" on success, else
// the system's reason.
QString writeServiceReportPdf(const ServiceReport &report, const QString &path);

// ".pdf" added to a name that does not end in it.
QString serviceReportPath(const QString &path);

// What saving a gathered report did: the file written, and whether any part had failed.
struct ServiceReportSaved
{
    WrittenFile file;
    bool partsFailed = false;
};

// Asks before replacing an existing file (unless the file dialog asked), writes the report and
// says so: "Service report saved: PATH", with the parts that failed listed after it. A file
// that cannot be written shows a message with the reason.
ServiceReportSaved saveServiceReport(const ServiceReport &report, const ChosenFile &chosen,
                                     Prompter &prompter);

} // namespace velmora
