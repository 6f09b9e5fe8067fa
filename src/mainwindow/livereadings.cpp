#include "mainwindow/livereadings.h"
