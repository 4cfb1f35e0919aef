balance bad_settings.txt
