// The single-instance part of the program alone, as a first copy in a process of its own, so that
// a test can hold it still and resume it like a slow start:
//
//   quorvel_single_instance_holder <directory>
//
// Prints "first" once it holds the lock and listens, and "activated" for every later copy's
// request. Runs until it is ended.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "runner/single_instance.h"

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quorvel_single_instance_holder <directory>\n", stderr);
        return 2;
    }
    quorvel::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.claim(std::chrono::milliseconds(0)) != quorvel::SingleInstance::Role::first ||
        !instance.listen()) {
        return 1;
    }
    QObject::connect(&instance, &quorvel::SingleInstance::activationRequested, [] {
        std::puts("activated");
        std::fflush(stdout);
    });
    std::puts("first");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
