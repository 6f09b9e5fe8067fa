#include "mainwindow/resetsettings.h"
