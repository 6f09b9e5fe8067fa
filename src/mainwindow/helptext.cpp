#include "mainwindow/helptext.h"
