/*
 * Starts the program: sets up Qt, corrects the numeric locale, then initialises the application
 * object and enters the event loop. The menu commands are attached through a callback given to
 * InitInstance, so the folders of dialogs are tied to the frame here and the application object
 * needs no knowledge of them.
 */
#include <QApplication>

#include "app/shell/CBrelm2024App.h"
#include "databases/RegisterDatabaseCommands.h"
#include "designer/dialogs/RegisterLibraryCommand.h"
#include "orders/OrderFileCommands.h"
#include "orders/RegisterOrderCommands.h"
#include "platform/text/Text.h"
#include "reports/glass/RegisterCustTypeCommand.h"
#include "reports/glass/RegisterGlassCommands.h"
#include "reports/glass/RegisterUValueCommands.h"
#include "reports/production/RegisterProductionCommands.h"
#include "reports/quotation/RegisterQuotationCommands.h"
#include "reports/sales/RegisterSalesCommands.h"
#include "reports/view/ReportCommands.h"
#include "systems/RegisterSystemCommands.h"

int main(int argc, char** argv) {
    // Has to precede any widget, and also the locale call below, which corrects what this
    // constructor sets.
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Brelm2024");
    QApplication::setOrganizationName("Local AppWizard-Generated Applications");
    // Qt takes the user's locale; printf and strtod must use a decimal point.
    platform::restoreNumericLocale();

    CBrelm2024App app;
    // Each folder of dialogs hooks its menu commands to the frame.
    const auto registerCommands = [](CMainFrame& frame) {
        orders::registerOrderCommands(frame);
        databases::registerDatabaseCommands(frame);
        systems::registerSystemCommands(frame);
        designer::registerLibraryCommand(frame);
        reports::registerCustTypeCommand(frame);
        // Stores the log-on check to be run later. It holds the frame by reference, so the frame
        // must still exist then.
        frame.setStartupChecks([&frame] { orders::CheckLogOnId(frame); });
        reports::registerReportCommands(frame, frame.m_strReleaseDate);
        reports::registerQuotationCommands(frame);
        reports::registerSalesCommands(frame);
        reports::registerProductionCommands(frame);
        reports::registerGlassCommands(frame);
        reports::registerUValueCommands(frame);
    };
    // A start that does not go through ends before the event loop, still with exit code 0.
    if (!app.InitInstance(QApplication::arguments(), {}, registerCommands))
        return 0;
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
