/*
 * Numbers the second document resource, which the template tests use beside IDR_TEST_MENU.
 */
#pragma once

#define IDR_OTHER_DOCUMENT 200
