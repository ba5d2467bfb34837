#include "app/RaciomarApp.h"
#include "frame/ScreenKeeper.h"
#include "principal/TTeste.h"
#include "questions/QuestionBank.h"

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    // Boxes and dialogs too, not only the two windows.
    ScreenKeeper::keepEveryWindow();
    const QuestionBank bank = QuestionBank::load();
    if (!bank.error().isEmpty()) {
        // A program whose compiled-in bank cannot be read offers no test at
        // all rather than an empty one.
        RaciomarApp::reportFailure(
            QStringLiteral("As questões do teste não puderam ser lidas; o teste não pode ser "
                           "aplicado.\n\n") +
            bank.error());
        return 1;
    }
    int status = 0;
    {
        TTeste teste(bank);
        teste.show();
        status = app.exec();
    } // the test window goes down here, without its close handler running
    return status;
}
