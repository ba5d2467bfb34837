#include "app/RaciomarApp.h"
#include "principal/TTeste.h"

int main(int argc, char *argv[])
{
    RaciomarApp app(argc, argv);
    int status = 0;
    {
        TTeste teste;
        teste.show();
        status = app.exec();
    } // the test window goes down here, without its close handler running
    return status;
}
