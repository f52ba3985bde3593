<frame {...props} className="hover:p-4" />;
