#include "app/RaciomarApp.h"
#include "frame/ScreenKeeper.h"
#include "principal/TTeste.h"
#include "questions/QuestionBank.h"

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    // Boxes and dialogs too, not only the two windows.
    ScreenKeeper::keepEveryWindow();
    int status = 0;
    {
        TTeste teste(QuestionBank::shipped());
        teste.show();
        status = app.exec();
    } // the test window goes down here, without its close handler running
    return status;
}
