"""The translation catalogues, read as a translator's tools leave them: every message
translated, nothing the program fills in or relies on lost on the way. (The translated help
files are checked against the English one by tst_help_viewer.)"""

import glob
import os
import re
import unittest
import xml.etree.ElementTree as ET

SOURCE = os.environ["TOVREL_SOURCE_DIR"]
CATALOGUES = sorted(glob.glob(os.path.join(SOURCE, "resources", "translations", "tovrel95_*.ts")))

# How many plural forms Qt asks of each language, and whether its first form is used for
# one alone (so "one line" may be written without the number).
PLURAL_FORMS = {"de": (2, True), "nl": (2, True), "es": (2, True), "it": (2, True),
                "fr": (2, False), "pt_BR": (2, False), "pl": (3, True), "ru": (3, False),
                "ja": (1, False), "zh_CN": (1, False), "en": (2, True)}

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
TAG = re.compile(r"</?[A-Za-z][A-Za-z0-9]*(?:\s[^<>]*)?/?>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);")
# The file patterns of a file dialog's filter, which the dialog reads back out of the text.
FILE_PATTERNS = re.compile(r"\((?:\*[^()\s]*\s*)+\)")


def file_patterns(text):
    """The patterns of a file dialog's filters, which the dialog reads at the end of each
    filter: "CSV files (*.csv);;All files (*)" has *.csv and *."""
    return [m.group(1) for m in (re.search(r"\(([^()]*\*[^()]*)\)$", part)
                                 for part in text.split(";;")) if m]


def access_keys(text):
    """The access-key marks of a text: a single & before anything but another & or an
    entity."""
    text = ENTITY.sub("", text).replace("&&", "")
    return len(re.findall(r"&(?=\S)", text))


def edges(text):
    """The line breaks and spaces at either end, which messages put together rely on."""
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def language_of(path):
    return os.path.basename(path)[len("tovrel95_"):-len(".ts")]


class Catalogues(unittest.TestCase):
    def test_there_are_the_ten_languages(self):
        self.assertLessEqual(
            {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"},
            {language_of(p) for p in CATALOGUES})

    def test_every_message_is_translated_and_keeps_what_the_program_relies_on(self):
        for path in CATALOGUES:
            language = language_of(path)
            forms_wanted, first_is_one = PLURAL_FORMS[language]
            for context, message in messages(path):
                source = message.findtext("source")
                translation = message.find("translation")
                where = f"{language} {context}: {source!r}"
                with self.subTest(where):
                    self.assertNotIn(translation.get("type"), ("vanished", "obsolete"),
                                     "left over from a text the program no longer has")
                    if language == "en":
                        # The English catalogue holds the plural forms alone.
                        if message.get("numerus") != "yes":
                            continue
                    self.assertNotEqual(translation.get("type"), "unfinished")
                    if message.get("numerus") == "yes":
                        forms = [f.text or "" for f in translation.iter("numerusform")]
                        self.assertEqual(len(forms), forms_wanted)
                    else:
                        forms = [translation.text or ""]
                    for i, form in enumerate(forms):
                        self.assertTrue(form.strip() or not source.strip(), "empty")
                        wanted = sorted(PLACEHOLDER.findall(source))
                        have = sorted(PLACEHOLDER.findall(form))
                        if i == 0 and first_is_one and "%n" in wanted and "%n" not in have:
                            wanted.remove("%n")
                        self.assertEqual(have, wanted, f"placeholders of {form!r}")
                        self.assertEqual(sorted(TAG.findall(form)),
                                         sorted(TAG.findall(source)), f"markup of {form!r}")
                        self.assertEqual(FILE_PATTERNS.findall(form),
                                         FILE_PATTERNS.findall(source),
                                         f"file patterns of {form!r}")
                        self.assertEqual(access_keys(form), access_keys(source),
                                         f"access key of {form!r}")
                        self.assertEqual(file_patterns(form), file_patterns(source),
                                         f"file patterns of {form!r}")
                        self.assertEqual(edges(form), edges(source),
                                         f"line breaks at the ends of {form!r}")

    def test_no_machine_path_in_the_locations(self):
        for path in CATALOGUES:
            for _, message in messages(path):
                for location in message.iter("location"):
                    name = location.get("filename")
                    if name is not None:
                        self.assertFalse(os.path.isabs(name), f"{path}: {name}")


if __name__ == "__main__":
    unittest.main()
