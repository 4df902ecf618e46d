// A rule that includes a screen service above it.
#include "ui/notice.h"

int packNoticeSeconds() { return noticeSeconds(); }
