balance hostile.txt
