// Raciomar's own start-up, stopped at the test window's first frame.
#include "FirstFrameProbe.h"

#include "app/RaciomarApp.h"
#include "principal/TTeste.h"
#include "questions/QuestionBank.h"

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    TTeste teste(QuestionBank::shipped(app.language()));
    FirstFrameProbe probe(&teste);
    teste.show();
    return app.exec();
}
