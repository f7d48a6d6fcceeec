#include "ui/hauptform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    trevalo::THauptForm HauptForm;
    HauptForm.show();
    return app.exec();
}
