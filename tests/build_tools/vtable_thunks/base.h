/*
 * Declares the class and function that libraries and program share.
 */
#pragma once

struct Base {
    virtual ~Base();
    virtual int kept() const;
    virtual int replaced() const;
};

int plainFunction();
