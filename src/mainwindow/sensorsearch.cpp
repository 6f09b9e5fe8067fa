#include "mainwindow/sensorsearch.h"
