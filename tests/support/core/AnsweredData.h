#pragma once

#include "network/ORVNetwork.h"

#include <QJsonArray>
#include <QJsonValue>

// The data of an answer the broker must give with code 200; a test failure (and nothing) otherwise.
QJsonValue dataOf(const ORVNetwork &target);
// The rows of a list answer: the data itself, or its "list".
QJsonArray listOf(const ORVNetwork &target);
