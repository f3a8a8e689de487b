#!/usr/bin/env python3
"""The ignore-list check reads signal parameters only, across line breaks."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_ignored_parameters import ignored_names, problems, signal_parameter_names  # noqa: E402

HEADER = r'''
class TThing : public QObject
{
    Q_OBJECT
public:
    void plain(int Plain);
signals:
    void failed(QString ErrorMessage, int Code = 0); // a comment (int Commented)
    void spread(const std::shared_ptr<orvan::TType>& Packet,
                qint64 Time);
public slots:
    void onReply(QNetworkReply* Reply);
};
'''


class IgnoredParameterCheck(unittest.TestCase):
    def test_only_signal_parameters_count(self):
        self.assertEqual(signal_parameter_names(HEADER), {"ErrorMessage", "Code", "Packet", "Time"})

    def test_names_no_signal_carries_are_reported(self):
        self.assertEqual(problems(["ErrorMessage", "Time", "Reply", "Plain"], [HEADER]),
                         ["Reply: listed as ignored, but no signal has a parameter of that name",
                          "Plain: listed as ignored, but no signal has a parameter of that name"])

    def test_the_list_is_read_from_the_configuration(self):
        config = "  - key: readability-identifier-naming.ParameterIgnoredRegexp\n    value: '^(Url|Index)$'\n"
        self.assertEqual(ignored_names(config), ["Url", "Index"])


if __name__ == "__main__":
    unittest.main()
